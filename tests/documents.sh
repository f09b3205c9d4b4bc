#!/usr/bin/env bash
# Holds the documents to the program they describe, reading the very files it names: the README
# shows the menu as the program prints it (tests/expected/menu.txt, which the program's own tests
# hold it to), and each manual page takes it from there; every sentence of the README, the pages
# and debian/control that states the menu's size, its last entry or the pause's length states the
# program's; and the German page has the English page's sections in the same order:
# "documents.sh NAME=VALUE...", with the facts that the build reads in the code.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A facts=()
for fact; do facts[${fact%%=*}]=${fact#*=}; done

failed=0
fail() {
  printf '%s\n' "$@"
  failed=1
}

# Where a document states a fact: the file, an extended regular expression whose group is the
# fact's value there, and the fact's name. A page's @NAME@ is the fact as the build fills it in.
statements=(
  README.md 'pauses for about ([a-z]+) seconds' PAUSE_en
  README.md 'the numbers 1 to ([0-9]+)' LAST_ENTRY
  README.md 'actions 1 to ([0-9]+) are' LAST_ACTION
  README.md 'Entry ([0-9]+) ends the program' LAST_ENTRY
  README.md 'as entry ([0-9]+) does' LAST_ENTRY
  README.md 'The ([a-z]+)-second pause' PAUSE_en
  debian/control 'its ([a-z]+) catalogue entries' ACTIONS_en
  doc/scheibenhort.1.in 'about ([^ ]+) seconds of processor time' PAUSE_en
  doc/scheibenhort.1.in 'outside 1 to ([^ ]+) or' LAST_ENTRY
  doc/scheibenhort.1.in 'Entries 1 to ([^ ]+) are' LAST_ACTION
  doc/scheibenhort.1.in '^Entry ([^ ]+) ends the program' LAST_ENTRY
  doc/scheibenhort.1.in 'when entry ([^ ]+) is chosen' LAST_ENTRY
  doc/scheibenhort.1.in 'The ([^ ]+) catalogue entries' ACTIONS_en
  doc/scheibenhort.1.in 'for its ([^ ]+) seconds' PAUSE_en
  doc/scheibenhort.1.in 'choose entry ([^ ]+) to end' LAST_ENTRY
  doc/scheibenhort.1.in '\\en\\en([^\\]+)\\en' LAST_ENTRY
  doc/de/scheibenhort.1.in 'etwa ([^ ]+) Sekunden Prozessorzeit' PAUSE_de
  doc/de/scheibenhort.1.in 'außerhalb von 1 bis ([^ ]+) oder' LAST_ENTRY
  doc/de/scheibenhort.1.in 'Einträge 1 bis ([^ ]+) sind' LAST_ACTION
  doc/de/scheibenhort.1.in '^Eintrag ([^ ]+) beendet das Programm' LAST_ENTRY
  doc/de/scheibenhort.1.in 'wenn Eintrag ([^ ]+) gewählt' LAST_ENTRY
  doc/de/scheibenhort.1.in 'Die ([^ ]+) Katalogeinträge' ACTIONS_de
  doc/de/scheibenhort.1.in 'ihre ([^ ]+) Sekunden lang' PAUSE_de
  doc/de/scheibenhort.1.in 'mit Eintrag ([^ ]+) beenden' LAST_ENTRY
  doc/de/scheibenhort.1.in '\\en\\en([^\\]+)\\en' LAST_ENTRY
)
for ((i = 0; i < ${#statements[@]}; i += 3)); do
  file=${statements[i]} pattern=${statements[i + 1]} name=SCHEIBENHORT_${statements[i + 2]}
  [[ -n ${facts[$name]-} ]] || { echo "documents.sh was given no $name"; exit 2; }
  found=$(grep -nE "$pattern" "$file" || true)
  [[ -n $found ]] || fail "$file no longer says /$pattern/: mend the sentence, or its row in tests/documents.sh"
  while IFS=: read -r line text; do
    [[ -n $line ]] || continue
    value=$(sed -E "s/.*$pattern.*/\\1/" <<<"$text")
    [[ $value == "${facts[$name]}" || $value == "@$name@" ]] ||
      fail "$file:$line says $value where the program has ${facts[$name]} ($name): $text"
  done <<<"$found"
done

# The README's indented block that shows "Your choice:", without its indent.
readme_menu() {
  awk '/^    / { block = block substr($0, 5) "\n"; next }
       /^$/ && block != "" { block = block "\n"; next }
       { if (block ~ /Your choice:/) { sub(/\n+$/, "\n", block); printf "%s", block; exit }
         block = "" }' "$1"
}
if ! difference=$(readme_menu README.md | diff -u tests/expected/menu.txt -); then
  fail "the menu in README.md is not the program's screen:" "$difference"
fi
for page in doc/scheibenhort.1.in doc/de/scheibenhort.1.in; do
  grep -qx '@SCHEIBENHORT_MENU@' "$page" ||
    fail "$page does not show the menu as @SCHEIBENHORT_MENU@, which the build fills in from tests/expected/menu.txt"
done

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
mapfile -t english < <(sections doc/scheibenhort.1.in)
if ! difference=$(for section in "${english[@]}"; do german_section "$section"; done |
  diff -u - <(sections doc/de/scheibenhort.1.in)); then
  fail "the sections of doc/de/scheibenhort.1.in are not those of doc/scheibenhort.1.in:" "$difference"
fi
exit "$failed"
