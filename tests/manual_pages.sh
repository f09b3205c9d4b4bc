#!/usr/bin/env bash
# Holds the manual pages to the program they describe: the menu that each page shows is the screen
# the program prints, and the German page has the English page's sections in the same order.
set -euo pipefail
source "$(dirname "$0")/bounded_run.sh"
build=$1
program=$2
emulator=("${@:3}")  # what starts a program of a cross build, if anything
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program's first screen: started in an empty folder it finds no logo, and a "clear" that
# prints nothing leaves the screen's own lines alone.
printf '#!/bin/sh\n' >"$work/clear"
chmod +x "$work/clear"
status=0
(cd "$work" && PATH="$work:$PATH" bounded_run "$work/output" "${emulator[@]}" "$program" </dev/null) ||
  status=$?
test "$status" -eq 1
printf 'Logo not found\n\n' >"$work/no-logo"
cmp -n 16 "$work/no-logo" "$work/output"
tail -c +17 "$work/output" >"$work/screen"

# The lines of a page between .nf and .fi in the block that shows "Your choice:".
menu_block() {
  awk '/^\.nf/ { block = ""; inside = 1; next }
       /^\.fi/ { if (block ~ /Your choice:/) printf "%s", block; inside = 0 }
       inside { block = block $0 "\n" }' "$1"
}

# Each English section's name in German, as Debian's German manual pages name them.
german_section() {
  case $1 in
    NAME) echo BEZEICHNUNG ;;
    SYNOPSIS) echo ÜBERSICHT ;;
    DESCRIPTION) echo BESCHREIBUNG ;;
    "EXIT STATUS") echo EXIT-STATUS ;;
    ENVIRONMENT) echo UMGEBUNGSVARIABLEN ;;
    FILES) echo DATEIEN ;;
    BUGS) echo FEHLER ;;
    EXAMPLES) echo BEISPIELE ;;
    "SEE ALSO") echo "SIEHE AUCH" ;;
    *) echo "no German name for the section $1" >&2 && exit 1 ;;
  esac
}

sections() { sed -n 's/^\.SH *//p' "$1" | tr -d '"'; }

failed=0
for page in "$build/scheibenhort.1" "$build/de/scheibenhort.1"; do
  if ! diff -u "$work/screen" <(menu_block "$page") >"$work/diff"; then
    echo "the menu in $page is not the program's screen:"
    cat "$work/diff"
    failed=1
  fi
done
mapfile -t english < <(sections "$build/scheibenhort.1")
for section in "${english[@]}"; do
  german_section "$section"
done >"$work/expected-sections"
if ! diff -u "$work/expected-sections" <(sections "$build/de/scheibenhort.1"); then
  echo "the German page's sections are not the English page's"
  failed=1
fi
exit "$failed"
