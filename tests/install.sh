#!/usr/bin/env bash
# Installs a build into a temporary prefix with cmake --install, which must write nothing into the
# build folder, and checks what it installed. The Debian package's own test runs the installed
# program.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Installing leaves the build folder as it was, but for the list of what was installed that CMake
# writes there: whatever an install put there, an install as root would leave to root, and the
# folder's owner could not install or pack from it again.
touch "$work/before-install"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# CTest's own folder and the tests' temporary folder, where this script works, lie there too.
find "$build" -mindepth 1 \( -path "$build/Testing" -o -path "${TMPDIR:-/tmp}" \) -prune -o \
  -newer "$work/before-install" ! -name install_manifest.txt -print >"$work/written"
if [[ -s $work/written ]]; then
  echo "installing wrote into the build folder:"
  cat "$work/written"
  exit 1
fi
test -x "$prefix/bin/scheibenhort"
# The manual pages, English and German, name the folders of this install, not those of another
# prefix.
for page in "$prefix"/share/man/{,de/}man1/scheibenhort.1.gz; do
  zcat "$page" >"$work/page"
  grep -qF "$prefix/share/doc/scheibenhort/examples" "$work/page"
  if grep -F /share/doc/ "$work/page" | grep -vF "$prefix/share/doc/"; then
    exit 1
  fi
done
doc=$prefix/share/doc/scheibenhort
grep -q '^License: Expat$' "$doc/copyright"
gzip -t "$doc/changelog.gz"
cmp "$doc/examples/Logo.txt" "$(dirname "$0")/../Logo.txt"
echo "installed without writing into the build folder, the pages naming this prefix"
