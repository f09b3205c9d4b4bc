#!/usr/bin/env bash
# Holds the documents to the program they describe: the menu that each manual page and the README
# show is the screen the program prints (tests/expected/menu.txt, which the program's own tests
# hold it to), and the German page has the English page's sections in the same order:
# "documents.sh BUILD".
set -euo pipefail
build=$1
source=$(dirname "$0")/..
screen=$source/tests/expected/menu.txt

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

# The README's indented block that shows "Your choice:", without its indent.
readme_menu() {
  awk '/^    / { block = block substr($0, 5) "\n"; next }
       /^$/ && block != "" { block = block "\n"; next }
       { if (block ~ /Your choice:/) { sub(/\n+$/, "\n", block); printf "%s", block; exit }
         block = "" }' "$1"
}

failed=0
# Whether the screen that standard input shows is the program's; "shows_the_menu DOCUMENT DIFF".
shows_the_menu() {
  if ! diff -u "$screen" - >"$2"; then
    echo "the menu in $1 is not the program's screen:"
    cat "$2"
    failed=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each page is made from its doc/*.1.in, which a failure names, as the file to change.
shows_the_menu doc/scheibenhort.1.in "$work/diff" < <(menu_block "$build/scheibenhort.1")
shows_the_menu doc/de/scheibenhort.1.in "$work/diff" < <(menu_block "$build/de/scheibenhort.1")
shows_the_menu README.md "$work/diff" < <(readme_menu "$source/README.md")
mapfile -t english < <(sections "$build/scheibenhort.1")
for section in "${english[@]}"; do
  german_section "$section"
done >"$work/expected-sections"
if ! diff -u "$work/expected-sections" <(sections "$build/de/scheibenhort.1"); then
  echo "the sections of doc/de/scheibenhort.1.in are not those of doc/scheibenhort.1.in"
  failed=1
fi
exit "$failed"
