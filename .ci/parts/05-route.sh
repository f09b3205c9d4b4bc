# The README's package route and German locale on Debian 12 and 13: build with dpkg's flags, hardening-check, install, man's German page, the package's own tests and purge, leaving no file in the source and no page in man's cache.
# releases: bookworm trixie
route() {
  built "route-$1" on "route@$1" route.sh
  grep '^hardening-check: ' "$logs/route-$1"
  sed -n '/@@@@ summary/,$p' "$logs/route-$1" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
}
side_by_side route "${part_releases[@]}"
