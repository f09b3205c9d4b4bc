# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's start and test commands on each release: the program starts and every test passes.
# needs: roots
for release in "${releases[@]}"; do
  echo "-- $release"
  starts_and_ends "start-$release" on "$release" block.sh README.md start
  grep -m1 -A1 '^Scheibenhort$' "$logs/start-$release"
  logged "test-$release" on "$release" block.sh README.md test
  grep -E 'tests passed' "$logs/test-$release"
done
