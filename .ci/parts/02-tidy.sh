# clang-tidy of Debian 13 and of unstable, the newest two, as .clang-tidy configures it: no finding.
# releases: trixie unstable
tidy() { logged "tidy-$1" on "tidy@$1" tidy.sh && grep -i 'version [0-9]' "$logs/tidy-$1"; }
side_by_side tidy "${part_releases[@]}"
