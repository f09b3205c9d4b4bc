# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# clang-tidy on each release, as .clang-tidy configures it: no finding.
# needs: roots
for release in "${releases[@]}"; do
  echo "-- $release"
  on "$release" tidy.sh >"$logs/tidy-$release" 2>&1 ||
    { grep -E 'error:|warning:' -A3 "$logs/tidy-$release" || tail -40 "$logs/tidy-$release"; exit 1; }
  grep -i 'version [0-9]' "$logs/tidy-$release"
done
