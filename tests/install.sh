#!/usr/bin/env bash
# Installs a build into a temporary prefix with cmake --install, which must leave the build folder
# as it was, and checks what it installed: install.sh BUILD CONFIGURED-PREFIX. The Debian package's
# own test runs the installed program.
set -euo pipefail
build=$1
configured_prefix=$2
work=$(mktemp -d)
manifest=$build/install_manifest.txt
# CMake writes the list of what it installed into the build folder, over the list of the user's own
# install there: that list is put back as it was, however the test ends.
if [[ -e $manifest ]]; then
  cp -p "$manifest" "$work/manifest"
fi
put_back() {
  if [[ -e $work/manifest ]]; then
    mv -f "$work/manifest" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$work"
}
trap put_back EXIT

touch "$work/before-install"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# CTest's own folder and the tests' temporary folder, where this script works, lie there too.
find "$build" -mindepth 1 \( -path "$build/Testing" -o -path "${TMPDIR:-/tmp}" \) -prune -o \
  -newer "$work/before-install" ! -path "$manifest" -print >"$work/written"
if [[ -s $work/written ]]; then
  echo "installing wrote into the build folder:"
  cat "$work/written"
  exit 1
fi
test -x "$prefix/bin/scheibenhort"
# The manual pages, English and German, name the examples folder under the prefix that the build
# was configured for, and no other.
for page in "$prefix"/share/man/{,de/}man1/scheibenhort.1; do
  grep -qF "$configured_prefix/share/doc/scheibenhort/examples" "$page"
  if grep -F /share/doc/ "$page" | grep -vF "$configured_prefix/share/doc/"; then
    echo "$page names another folder"
    exit 1
  fi
done
doc=$prefix/share/doc/scheibenhort
source=$(dirname "$0")/..
cmp "$doc/LICENSE" "$source/LICENSE"
cmp "$doc/changelog" "$source/debian/changelog"
cmp "$doc/examples/Logo.txt" "$source/Logo.txt"
echo "installed, leaving the build folder as it was, the pages naming the configured prefix"
