# The README's start and test commands on each release: the program starts and shows its menu, and every test passes.
# releases: bookworm trixie unstable
readme() {
  starts_and_ends "start-$1" on "$1" block.sh README.md start
  built "test-$1" on "$1" block.sh README.md test
  grep -E 'tests passed' "$logs/test-$1"
}
side_by_side readme
