# reprotest in Debian 13: the .deb, the -dbgsym, the zip and the tarball, built as users build them, the same bytes under its variations.
# releases: trixie
# reprotest's variations change its root alone: its builds run as the root's own user.
built reprotest on "reprotest@$release" reprotest.sh || {
  # reprotest's own report ends in its traceback: what the failing build printed comes before it.
  sed '/^Traceback/,$d' "$logs/reprotest" | tail -n 60
  exit 1
}
sed -n '/^Reproduction successful/,$p' "$logs/reprotest" | grep -E '[0-9a-f]{64}'
