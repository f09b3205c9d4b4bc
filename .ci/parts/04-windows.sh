# The README's Windows command on each release: every test and the zip under wine, under an empty HOME, leaving nothing behind.
# releases: bookworm trixie unstable
windows() {
  built "windows-$1" on "$1" windows.sh
  grep -E 'tests passed|the same tests' "$logs/windows-$1"
}
side_by_side windows
