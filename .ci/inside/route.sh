# Runs the README's package route, with hardening-check on its .deb, its German locale and the
# guide's checks of the installed package; fails on a file that this leaves in the source folder
# and .gitignore does not cover, or on a page in man's cache.
set -euo pipefail
bash .ci/inside/block.sh README.md package
bash .ci/inside/hardened.sh ../scheibenhort_*_"$(dpkg --print-architecture)".deb
bash .ci/inside/block.sh README.md german-locale
# As a reader without root, who leaves no page in man's cache.
runuser -u nobody -- env LANG=de_DE.UTF-8 MANPATH=/usr/share/man man scheibenhort | grep -x BEZEICHNUNG
bash .ci/inside/block.sh CONTRIBUTING.md package-checks
find /var/cache/man -name 'scheibenhort*' | { ! grep .; } ||
  { echo "the package's checks left the above in man's cache"; exit 1; }
git status --porcelain | { ! grep .; } ||
  { echo "the package build left the above in the source, not covered by .gitignore"; exit 1; }
