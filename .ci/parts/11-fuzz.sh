# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# Each fuzzing target for 30 seconds on the C library of Debian 12 and 13, leaving nothing in TMPDIR.
# needs: roots
for release in "${stable_releases[@]}"; do
  echo "-- $release"
  logged "fuzz-$release" on "$release" fuzz.sh 30
  grep -E '^fuzz_' "$logs/fuzz-$release"
done
