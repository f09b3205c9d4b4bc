# The README's package route, from a clone on Debian 12 and from the guide's tarball in Debian 13's root without git: build with dpkg's flags, install, both manual pages on a terminal, the German locale and page to root and another user, the package's own tests and purge, hardening-check, leaving no page in man's cache and (in the clone) no file in the source.
# releases: bookworm trixie
route() {
  [[ $1 != *-base ]] || from_tarball "route@$1"
  built "route-$1" on "route@$1" route.sh && grep '^hardening-check: ' "$logs/route-$1" &&
    sed -n '/@@@@ summary/,$p' "$logs/route-$1" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
}
side_by_side route bookworm trixie-base
