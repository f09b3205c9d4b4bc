#!/usr/bin/env bash
# Holds the documents to the program they describe, reading the very files it names: the README
# shows the menu as the program prints it (tests/expected/menu.txt, which the program's own tests
# hold it to), and each manual page takes it from there; every sentence of the README and the
# pages (their sources, and the pages as built in BUILD) that states the menu's size, its last
# entry, the message for a missing logo or the pause's length states the program's; and the German
# page has the English page's sections in the same order: "documents.sh BUILD NAME=VALUE...", with
# the facts that the build reads in the code.
set -euo pipefail
build=$(realpath "$1")
shift
cd "$(dirname "$0")/.."
declare -A facts=()
for fact; do facts[${fact%%=*}]=${fact#*=}; done

# The pause in words, by each language's own grammar: one second, or two and more seconds.
seconds=${facts[SCHEIBENHORT_PAUSE]-}
if [[ $seconds == 1 ]]; then
  facts+=([SCHEIBENHORT_PAUSE_en]="1 second" [SCHEIBENHORT_PAUSE_de]="1 Sekunde")
  facts+=([SCHEIBENHORT_PAUSE_WHICH_de]="in der")
else
  facts+=([SCHEIBENHORT_PAUSE_en]="$seconds seconds" [SCHEIBENHORT_PAUSE_de]="$seconds Sekunden")
  facts+=([SCHEIBENHORT_PAUSE_WHICH_de]="in denen")
fi

failed=0
fail() {
  printf '%s\n' "$@"
  failed=1
}

# Prints "LINE:TEXT" for each text of the file that the extended regular expression matches, read
# as one line, so that a sentence matches wherever it breaks its lines; LINE is where TEXT starts.
statements_in() {
  local offset text
  tr '\n' ' ' <"$1" | grep -obE "$2" | while IFS=: read -r offset text; do
    echo "$(($(head -c "$offset" "$1" | wc -l) + 1)):$text"
  done
}

# Where a document states a fact: the file, an extended regular expression whose group is the
# fact's value there, and the fact's name. A page's source states the fact as @NAME@, which the
# build fills in, and the page as built states it as the program has it. A pause is stated in
# digits and words, or by the relative pronoun that agrees with it.
words='[^ ]+ [^ ]+|@[A-Za-z_]+@'
statements=(
  README.md 'pauses for about ([^ ]+ [^ ]+) and then' PAUSE_en
  README.md 'The ([^ ]+)-second pause' PAUSE
  README.md 'or `([^`]*)` when there is none' NO_LOGO
  README.md 'the program prints `([^`]*)`' NO_LOGO
  README.md 'the numbers 1 to ([0-9]+)' LAST_ENTRY
  README.md 'actions 1 to ([0-9]+) are' LAST_ACTION
  README.md 'Entry ([0-9]+) ends the program' LAST_ENTRY
  README.md 'as entry ([0-9]+) does' LAST_ENTRY
  doc/scheibenhort.1.in 'RB \\\(dq "([^"]*)"' NO_LOGO
  doc/scheibenhort.1.in "pauses for about ($words) of processor time" PAUSE_en
  doc/scheibenhort.1.in 'outside 1 to ([^ ]+) or' LAST_ENTRY
  doc/scheibenhort.1.in 'Entries 1 to ([^ ]+) are' LAST_ACTION
  doc/scheibenhort.1.in 'Entry ([^ ]+) ends the program' LAST_ENTRY
  doc/scheibenhort.1.in 'when entry ([^ ]+) is chosen' LAST_ENTRY
  doc/scheibenhort.1.in 'catalogue entries 1 to ([^ ]+) are' LAST_ACTION
  doc/scheibenhort.1.in "busy for its ($words) rather" PAUSE_en
  doc/scheibenhort.1.in 'choose entry ([^ ]+) to end' LAST_ENTRY
  doc/scheibenhort.1.in '\\en\\en([^\\]+)\\en' LAST_ENTRY
  doc/de/scheibenhort.1.in 'RB \\\(Bq "([^"]*)"' NO_LOGO
  doc/de/scheibenhort.1.in "wartet es etwa ($words) Prozessorzeit" PAUSE_de
  doc/de/scheibenhort.1.in "Prozessorzeit, ($words) es den" PAUSE_WHICH_de
  doc/de/scheibenhort.1.in 'außerhalb von 1 bis ([^ ]+) oder' LAST_ENTRY
  doc/de/scheibenhort.1.in 'Die Einträge 1 bis ([^ ]+) sind' LAST_ACTION
  doc/de/scheibenhort.1.in 'Eintrag ([^ ]+) beendet das Programm' LAST_ENTRY
  doc/de/scheibenhort.1.in 'wenn Eintrag ([^ ]+) gewählt' LAST_ENTRY
  doc/de/scheibenhort.1.in 'Katalogeinträge 1 bis ([^ ]+) sind' LAST_ACTION
  doc/de/scheibenhort.1.in "Prozessor ihre ($words) lang" PAUSE_de
  doc/de/scheibenhort.1.in 'mit Eintrag ([^ ]+) beenden' LAST_ENTRY
  doc/de/scheibenhort.1.in '\\en\\en([^\\]+)\\en' LAST_ENTRY
)
for ((i = 0; i < ${#statements[@]}; i += 3)); do
  source=${statements[i]} pattern=${statements[i + 1]} name=SCHEIBENHORT_${statements[i + 2]}
  [[ -n ${facts[$name]-} ]] || { echo "documents.sh was given no $name"; exit 2; }
  files=("$source")
  if [[ $source == *.in ]]; then
    page=$build/${source#doc/}
    files+=("${page%.in}")
  fi
  for file in "${files[@]}"; do
    found=$(statements_in "$file" "$pattern")
    [[ -n $found ]] ||
      fail "$file no longer says /$pattern/: mend the sentence, or its row in tests/documents.sh"
    while IFS=: read -r line text; do
      [[ -n $line ]] || continue
      value=$(sed -E "s/$pattern/\\1/" <<<"$text")
      [[ $value == "${facts[$name]}" || ($file == "$source" && $value == "@$name@") ]] ||
        fail "$file:$line says $value where the program has ${facts[$name]} ($name): $text"
    done <<<"$found"
  done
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
