# reprotest in Debian 13: the .deb, the -dbgsym, the zip and the tarball, built as users build them, the same bytes under its variations; the start command as another user.
# releases: trixie
# reprotest's variations change its root alone: its builds run as the root's own user.
built reprotest on "reprotest@$release" reprotest.sh || {
  # reprotest's own report ends in its traceback: what the failing build printed comes before it.
  sed '/^Traceback/,$d' "$logs/reprotest" | tail -n 60
  exit 1
}
sed -n '/^Reproduction successful/,$p' "$logs/reprotest" | grep -E '[0-9a-f]{64}'

# Its other user starts the program by the README's start command, without its installs.
in_clone "reprotest@$release" bash -c \
  'umask 077 && git clone -q --no-hardlinks /src /started && chown -R builder: /started'
start=$(bash .ci/inside/block.sh README.md start --print | tr '\n' ' ' |
  sed -E 's/^((apt-get|dpkg) [^&]*&& *)+//')
echo "as another user, under umask 077: $start"
starts_and_ends start-as-builder in_clone "reprotest@$release" runuser -u builder -- \
  bash -c "cd /started && umask 077 && $start"
