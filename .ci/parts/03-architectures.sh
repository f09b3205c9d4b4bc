# The README's commands for the other architectures, side by side: every unit and program test of the native build, by name, on each, on Debian 13, where the README offers them.
# releases: trixie
architecture() {
  built "$1" on "$1@$release" block.sh README.md "$1"
  grep -m1 -E 'tests passed' "$logs/$1"
  native_tests "$release" | on "$1@$release" same-tests.sh "build-$1" '^$'
}
side_by_side architecture s390x armhf arm64 i386
