#!/usr/bin/env bash
# Installs a build into temporary roots, with cmake --install and from its Debian package, checks
# the package as Debian would (lintian and hardening-check where installed) and runs the packaged
# program once through the menu in its examples folder, comparing its whole output.
set -euo pipefail
source "$(dirname "$0")/bounded_run.sh"
build=$1
release_build=${2:-yes}  # "no" for the sanitizer build, which is not hardened
emulator=("${@:3}")      # what starts a program of a cross build, if anything
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Installing leaves the build folder as it was, but for the list of what was installed that CMake
# writes there: whatever an install put there, an install as root would leave to root, and the
# folder's owner could not pack again.
touch "$work/before-install"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# CTest's own folder and the tests' temporary folder, where this script works, lie there too.
find "$build" -mindepth 1 \( -path "$build/Testing" -o -path "${TMPDIR:-/tmp}" \) -prune -o \
  -newer "$work/before-install" ! -name install_manifest.txt -print >"$work/written"
if [[ -s $work/written ]]; then
  echo "installing wrote into the build folder:"
  cat "$work/written"
  exit 1
fi
test -x "$work/prefix/bin/scheibenhort"
# The manual pages, English and German, name the folders of this install, not those of another
# prefix.
for page in "$work"/prefix/share/man/{,de/}man1/scheibenhort.1.gz; do
  zcat "$page" >"$work/page"
  grep -qF "$work/prefix/share/doc/scheibenhort/examples" "$work/page"
  if grep -F /share/doc/ "$work/page" | grep -vF "$work/prefix/share/doc/"; then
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
# Each text is read whole before it is tested: a test that stops reading at its first match would
# leave the writer of a long text to fail, under pipefail, whatever the text says.
# The package's version is the changelog's latest and the manual page's.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" >"$work/changelog"
[[ $(sed -n 1p "$work/changelog") == "scheibenhort ($version) "* ]]
manual=$work/root/usr/share/man
for page in "$manual"/{,de/}man1/scheibenhort.1.gz; do
  gzip -t "$page"
  zcat "$page" >"$work/page"
  grep -qF " \"Scheibenhort $version\" " "$work/page"
  grep -qF '/usr/share/doc/scheibenhort/examples' "$work/page"
done
# man picks the reader's language from the package's pages by itself: German for -L de, and the
# English page for any other language.
if command -v man >/dev/null; then
  MANPATH=$manual man -L de scheibenhort >"$work/german"
  MANPATH=$manual LANG=C LC_ALL=C man scheibenhort >"$work/english"
  MANPATH=$manual LC_ALL=C man -L fr scheibenhort >"$work/french"
  grep -qx 'BEZEICHNUNG' "$work/german"
  grep -qx 'NAME' "$work/english"
  grep -qx 'NAME' "$work/french"
else
  echo "skipped: man is not installed, so the pages' languages are not checked"
fi
cmp "$doc/examples/Logo.txt" "$(dirname "$0")/../Logo.txt"
# Dependencies come from shlibdeps: the C and C++ libraries, nothing Essential.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends != *ncurses-bin* ]]

# lintian and hardening-check are skipped, saying so, where they are not installed. lintian exits
# with 2 when it finds a tag of a level that --fail-on names (overridden tags are not shown), and
# with any other status but 0 when it could not check the package at all; either fails the test.
if [[ $release_build == yes ]]; then
  if command -v lintian >/dev/null; then
    status=0
    lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
      --fail-on error,warning,info,pedantic,experimental "$deb" >"$work/lintian" 2>&1 || status=$?
    if ((status == 2)); then
      echo "lintian found tags:"
    elif ((status != 0)); then
      echo "lintian could not check the package (exit status $status):"
    fi
    if ((status != 0)); then
      cat "$work/lintian"
      exit 1
    fi
  else
    echo "skipped: lintian is not installed, so the package is not checked against Debian's policy"
  fi
  if command -v hardening-check >/dev/null; then
    hardening-check --nocfprotection "$work/root/usr/bin/scheibenhort"
  else
    echo "skipped: hardening-check (devscripts) is not installed, so the hardening is not checked"
  fi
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
  PATH="$work/run:$PATH" bounded_run "$work/output" "${emulator[@]}" "$work/root/usr/bin/scheibenhort") ||
  status=$?
cmp "$work/expected" "$work/output"
test "$status" -eq 1
echo "installed and packaged program ran through the menu"
