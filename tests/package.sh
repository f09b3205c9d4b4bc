#!/usr/bin/env bash
# Installs a build into temporary roots, with cmake --install and from its Debian package, and
# runs the packaged program once through the menu, comparing its whole output.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/scheibenhort"
test -f "$work/prefix/share/man/man1/scheibenhort.1"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
debs=("$work"/package/scheibenhort_*.deb)
dpkg-deb -x "${debs[0]}" "$work/root"
test -f "$work/root/usr/share/man/man1/scheibenhort.1"
dpkg-deb -f "${debs[0]}" Depends | grep -q ncurses-bin

# A stand-in clear leaves a marker where the screen would be cleared.
mkdir "$work/run"
printf '#!/bin/sh\nprintf "[clear]\\n"\n' >"$work/run/clear"
chmod +x "$work/run/clear"

menu() {
  printf '[clear]\nScheibenhort\n==================================================\n\n'
  printf '1. Neue CD anlegen\n2. CD bearbeiten\n3. CD loeschen\n4. Suchen\n'
  printf '5. Sortieren\n6. Auflisten\n7. Programm beenden\n\nYour choice:\n'
}
{
  printf 'Logo not found\n\n'
  menu
  printf 'SortCd\n\nBitte Eingabetaste druecken ...'
  menu
} >"$work/expected"

status=0
(cd "$work/run" && printf '5\n\n7\n' | PATH="$work/run:$PATH" "$work/root/usr/bin/scheibenhort" >"$work/output") ||
  status=$?
cmp "$work/expected" "$work/output"
test "$status" -eq 1
echo "installed and packaged program ran through the menu"
