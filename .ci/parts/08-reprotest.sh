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

# reprotest builds as root first: the README's start command, run as that user in a clone of its
# own checked out under umask 077, without its installs, shows that any user may build and start
# the program.
(umask 077 && git clone -q "$shared/src" "$(root_of "$release")/started")
in_clone "$release" chown -R builder: /started
start=$(bash .ci/inside/block.sh --print README.md start | tr '\n' ' ' |
  sed -E 's/^((apt-get|dpkg) [^&]*&& *)+//')
echo "as another user, under umask 077: $start"
starts_and_ends start-as-builder in_clone "$release" runuser -u builder -- \
  bash -c "cd /started && umask 077 && $start"
