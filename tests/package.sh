#!/usr/bin/env bash
# Installs a build into temporary roots, with cmake --install and from its Debian package, checks
# the package as Debian would (lintian and hardening-check where installed) and runs the packaged
# program once through the menu in its examples folder, comparing its whole output.
set -euo pipefail
build=$1
release_build=${2:-yes}  # "no" for the sanitizer build, which is not hardened
emulator=("${@:3}")      # what starts a program of a cross build, if anything
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/scheibenhort"
# The manual pages, English and German, name the folders of this install, not those of another
# prefix.
for page in "$work"/prefix/share/man/{,de/}man1/scheibenhort.1.gz; do
  zcat "$page" >"$work/page"
  grep -qF "$work/prefix/share/doc/scheibenhort/examples" "$work/page"
  if grep -F /share/doc/ "$work/page" | grep -vqF "$work/prefix/share/doc/"; then
    exit 1
  fi
done

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/scheibenhort_*.deb)
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/scheibenhort
grep -q '^License: Expat$' "$doc/copyright"
gzip -t "$doc/changelog.gz"
# The package's version is the changelog's latest and the manual page's.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" | head -1 | grep -qF "scheibenhort ($version) "
manual=$work/root/usr/share/man
for page in "$manual"/{,de/}man1/scheibenhort.1.gz; do
  gzip -t "$page"
  zcat "$page" | grep -qF " \"Scheibenhort $version\" "
  zcat "$page" | grep -qF '/usr/share/doc/scheibenhort/examples'
done
# man picks the reader's language from the package's pages by itself: German for -L de, and the
# English page for any other language.
if command -v man >/dev/null; then
  MANPATH=$manual man -L de scheibenhort | grep '^BEZEICHNUNG$' >/dev/null
  MANPATH=$manual LANG=C LC_ALL=C man scheibenhort | grep '^NAME$' >/dev/null
  MANPATH=$manual LC_ALL=C man -L fr scheibenhort | grep '^NAME$' >/dev/null
fi
cmp "$doc/examples/Logo.txt" "$(dirname "$0")/../Logo.txt"
# Dependencies come from shlibdeps: the C and C++ libraries, nothing Essential.
dpkg-deb -f "$deb" Depends | grep -q 'libc6'
if dpkg-deb -f "$deb" Depends | grep -q ncurses-bin; then
  exit 1
fi

if [[ $release_build == yes ]] && command -v lintian >/dev/null; then
  # A tag of any level, pedantic and experimental ones included, fails the test; overridden
  # tags are not shown.
  lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$deb" \
    >"$work/lintian" 2>&1 || true
  if grep -E '^[A-MP-Z]: ' "$work/lintian"; then
    exit 1
  fi
fi
if [[ $release_build == yes ]] && command -v hardening-check >/dev/null; then
  hardening-check --nocfprotection "$work/root/usr/bin/scheibenhort"
fi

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
  cat "$doc/examples/Logo.txt"
  printf '\n\n'
  menu
  printf 'SortCd\n\nBitte Eingabetaste druecken ...'
  menu
} >"$work/expected"

# Started in the examples folder, the program shows the sample logo from there.
status=0
(cd "$doc/examples" && printf '5\n\n7\n' |
  PATH="$work/run:$PATH" "${emulator[@]}" "$work/root/usr/bin/scheibenhort" >"$work/output") ||
  status=$?
cmp "$work/expected" "$work/output"
test "$status" -eq 1
echo "installed and packaged program ran through the menu"
