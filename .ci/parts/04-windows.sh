# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's Windows command on each release: every test and the zip under wine, under an empty HOME, leaving nothing behind.
# needs: roots
for release in "${releases[@]}"; do
  echo "-- $release"
  logged "windows-$release" on "$release" windows.sh
  grep -E 'tests passed|the same tests' "$logs/windows-$release"
done
