# The README's start and test commands from the guide's tarball, in roots of Debian 12 and 13 without git, as an ordinary user (umask 077) after root's installs: the program starts and shows its menu, and every test passes.
# releases: bookworm trixie
as_user() {
  from_tarball "start@$1-base" && from_tarball "test@$1-base"
  starts_and_ends "start-as-user-$1" on "start@$1-base" block.sh README.md start --as reader
  built "test-as-user-$1" on "test@$1-base" block.sh README.md test --as reader
  grep -E 'tests passed' "$logs/test-as-user-$1"
}
side_by_side as_user "${part_releases[@]}"
