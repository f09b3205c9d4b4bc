# The README's start and test commands from a clone on each release, as root: the program starts and shows its menu, and every test passes.
# releases: bookworm trixie unstable
readme() {
  starts_and_ends "start-$1" on "start@$1" block.sh README.md start
  native_tests "$1" >/dev/null && grep -E 'tests passed' "$logs/test-$1"
}
side_by_side readme "${part_releases[@]}"
