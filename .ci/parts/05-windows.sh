# The README's Windows command on each release: every test and the zip under wine, under an empty HOME, leaving nothing behind, with the native build's tests but the terminal's.
# releases: bookworm trixie unstable
windows() {
  built "windows-$1" on "windows@$1" windows.sh
  grep -E 'tests passed' "$logs/windows-$1"
  native_tests "$1" | on "windows@$1" same-tests.sh build-win64 '^Terminal[.]'
}
side_by_side windows "${part_releases[@]}"
