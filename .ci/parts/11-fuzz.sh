# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# Each fuzzing target for 30 seconds on each release's C library, leaving nothing in TMPDIR.
# needs: other-root
for release in "${releases[@]}"; do
  echo "-- $release"
  logged "fuzz-$release" on "$release" fuzz.sh 30
  grep -E '^fuzz_' "$logs/fuzz-$release"
done
