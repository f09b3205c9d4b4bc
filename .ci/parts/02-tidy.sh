# clang-tidy on each release, as .clang-tidy configures it: no finding.
# needs: roots
# releases: bookworm trixie unstable
tidy() {
  on "$1" tidy.sh >"$logs/tidy-$1" 2>&1 ||
    { grep -E 'error:|warning:' -A3 "$logs/tidy-$1" || tail -40 "$logs/tidy-$1"; return 1; }
  grep -i 'version [0-9]' "$logs/tidy-$1"
}
side_by_side tidy
