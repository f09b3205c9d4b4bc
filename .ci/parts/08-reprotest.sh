# reprotest in Debian 13: the .deb, the -dbgsym, the zip and the tarball, built as users build them, the same bytes under its variations; the start command as another user.
# releases: trixie
# All of it in Debian 13's root, where reprotest's variations change nothing of this machine: the
# builds run as that root's own user, and disorderfs opens that root's own /dev/fuse.
built reprotest on "$release" reprotest.sh || {
  # reprotest's own report ends in its traceback: what the failing build printed comes before it.
  sed '/^Traceback/,$d' "$logs/reprotest" | tail -n 60
  exit 1
}
sed -n '/^Reproduction successful/,$p' "$logs/reprotest" | grep -E '[0-9a-f]{64}'

# reprotest's first build runs as root: its other user builds and starts the program by the
# README's start command, without its installs, in a clone of its own checked out under umask 077.
in_clone "$release" bash -c 'umask 077 && git clone -q /src /started && chown -R builder: /started'
start=$(bash .ci/inside/block.sh README.md start --print | tr '\n' ' ' |
  sed -E 's/^((apt-get|dpkg) [^&]*&& *)+//')
echo "as another user, under umask 077: $start"
starts_and_ends start-as-builder in_clone "$release" runuser -u builder -- \
  bash -c "cd /started && umask 077 && $start"
