# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's package route and German locale on Debian 12 and 13: build, install, man's German page, the package's own tests and purge, leaving no file in the source and no page in man's cache.
# needs: roots
for release in "${stable_releases[@]}"; do
  echo "-- $release"
  logged "route-$release" on "$release" route.sh
  sed -n '/@@@@ summary/,$p' "$logs/route-$release" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
done
