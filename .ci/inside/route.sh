# Runs the README's package route as a root reader does, in a login without a locale, its man steps
# typed on a terminal; then the guide's checks of the installed package, which must leave no page
# in man's cache, and hardening-check. A clone must be left with no file that .gitignore misses.
set -euo pipefail
block() { bash .ci/inside/block.sh "$@"; }
# "shows BLOCK TEXT...": types a README block on a terminal, q ending each page; each text shows.
shows() {
  local text t
  text=$(block README.md "$1" --print | while read -r line; do
    printf q | TERM=linux script -qec "$line" /dev/null; done |
    sed -E $'s/.\b//g; s/\e\\[[0-9;]*m//g')
  for t in "${@:2}"; do grep -aq "$t" <<<"$text" || { echo "$1 shows no $t"; return 1; }; done
}
block README.md package
shows manual NAME BEZEICHNUNG führen
block README.md german-locale
shows german-manual BEZEICHNUNG führen
# Another user is shown the page that root's reading left in man's cache.
runuser -u nobody -- bash -c "$(declare -f block shows) && shows german-manual führen"
find /var/cache/man -name 'scheibenhort*' | sort >/tmp/cached
block CONTRIBUTING.md package-checks
find /var/cache/man -name 'scheibenhort*' | sort | diff /tmp/cached - ||
  { echo "the package's checks left the above in man's cache"; exit 1; }
bash .ci/inside/hardened.sh ../scheibenhort_*_"$(dpkg --print-architecture)".deb
[[ ! -d .git ]] || git status --porcelain | { ! grep .; } ||
  { echo "the package build left the above in the source, not covered by .gitignore"; exit 1; }
