#!/usr/bin/env bash
# Holds the program, its witness tests/expected and the documents to one another: the program's
# screen, its message for a missing logo and its pause (from one run of it), the README's menu
# (its block "text menu"), and every sentence of the README and the manual pages (their sources,
# and the pages as built in BUILD) that states the menu's size, its last entry, the message or the
# pause. Where they disagree, it names the one that differs from the other two. The German page
# must also have the English page's sections in the same order: "documents.sh BUILD PROGRAM...",
# PROGRAM being the command that starts the built program.
set -euo pipefail
build=$(realpath "$1")
program=("${@:2}")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source tests/bounded_run.sh

# Each fact as a screen states it, in FACTS: the menu's numbers, the missing logo's message (the
# first line of its text) and the pause in digits and in words, by each language's own grammar:
# one second, or two and more seconds. "facts_of FACTS MENU NO-LOGO PAUSE", the first two files.
facts_of() {
  local -n into=$1
  local entries seconds=$4
  entries=$(grep -cE '^[0-9]+\. ' "$2" || true)
  into=([LAST_ENTRY]=$entries [LAST_ACTION]=$((entries - 1)) [NO_LOGO]=$(head -n 1 "$3")
    [PAUSE]=$seconds)
  if [[ $seconds == 1 ]]; then
    into+=([PAUSE_en]="1 second" [PAUSE_de]="1 Sekunde" [PAUSE_WHICH_de]="in der")
  else
    into+=([PAUSE_en]="$seconds seconds" [PAUSE_de]="$seconds Sekunden" [PAUSE_WHICH_de]="in denen")
  fi
}
# Which of the screen's texts a fact belongs to, and where each side states that text.
text_of() { case $1 in PAUSE*) echo pause ;; NO_LOGO) echo no-logo ;; *) echo menu ;; esac; }
declare -A in_program=([menu]="src/main.cpp and src/menu.cpp" [no-logo]=src/tools.cpp
  [pause]="logoSeconds in src/tools.h")
declare -A in_expected=([menu]=tests/expected/menu.txt [no-logo]=tests/expected/no-logo.txt
  [pause]=tests/expected/pause-seconds.txt)

# The program's side: one run without a logo and without input, which ends it on its menu, with a
# stand-in "clear" that marks where the screen is cleared. Its pause busy-waits, so the processor
# time that the run used holds the pause's whole seconds and a fraction of one more.
mkdir "$work/run"
printf '#!/bin/sh\necho "[clear]"\n' >"$work/run/clear" && chmod +x "$work/run/clear"
TIMEFORMAT='%U %S'
status=0
{ time (cd "$work/run" && PATH=$work/run:$PATH bounded_run "$work/output" "${program[@]}" \
  </dev/null 2>"$work/errors"); } 2>"$work/time" || status=$?
seconds=$(awk '{ printf "%d", $1 + $2 }' "$work/time")
sed '/^\[clear\]$/,$d' "$work/output" >"$work/no-logo"
sed '1,/^\[clear\]$/d' "$work/output" >"$work/menu"
declare -A shown=() expected=()
facts_of shown "$work/menu" "$work/no-logo" "$seconds"
facts_of expected tests/expected/menu.txt tests/expected/no-logo.txt \
  "$(head -n 1 tests/expected/pause-seconds.txt)"
printf '%s\n' "$seconds" >"$work/pause"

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
# build fills in from tests/expected, and the page as built states it as tests/expected has it. A
# pause is stated in digits and words, or by the relative pronoun that agrees with it.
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
# The texts in which tests/expected was found to differ from the program and a document.
declare -A blamed=()
for ((i = 0; i < ${#statements[@]}; i += 3)); do
  source=${statements[i]} pattern=${statements[i + 1]} name=${statements[i + 2]}
  [[ -v expected[$name] ]] || { echo "tests/documents.sh knows no fact $name"; exit 2; }
  text_name=$(text_of "$name")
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
      want=${expected[$name]} has=${shown[$name]}
      [[ $value != "$want" && ($file != "$source" || $value != "@SCHEIBENHORT_$name@") ]] || continue
      if [[ $value == "$has" ]]; then
        blamed[$text_name]=1
        fail "${in_expected[$text_name]} differs: it gives $want ($name), where the program and $file:$line have $value: $text"
      elif [[ $has == "$want" ]]; then
        fail "$file:$line differs: it says $value, where the program and ${in_expected[$text_name]} have $want ($name): $text"
      else
        blamed[$text_name]=1
        fail "$file:$line says $value, ${in_expected[$text_name]} gives $want and the program $has ($name): all three differ"
      fi
    done <<<"$found"
  done
done

# The README's block "text menu", as the program's screen is written there.
awk '$0 == "```text menu" { inside = 1; next } inside && /^```/ { exit } inside' README.md \
  >"$work/readme-menu"
if ! cmp -s tests/expected/menu.txt "$work/readme-menu"; then
  if cmp -s "$work/menu" "$work/readme-menu"; then
    blamed[menu]=1
    fail "tests/expected/menu.txt differs from the program's screen and README.md's menu:" \
      "$(diff -u --label tests/expected/menu.txt --label 'the program and README.md' \
        tests/expected/menu.txt "$work/menu" || true)"
  elif cmp -s tests/expected/menu.txt "$work/menu"; then
    fail "README.md's menu (its block \"text menu\") differs from the program's screen and tests/expected/menu.txt:" \
      "$(diff -u --label 'the program and tests/expected/menu.txt' --label README.md \
        tests/expected/menu.txt "$work/readme-menu" || true)"
  else
    blamed[menu]=1
    fail "README.md's menu, tests/expected/menu.txt and the program's screen all differ:" \
      "$(diff -u --label tests/expected/menu.txt --label README.md tests/expected/menu.txt \
        "$work/readme-menu" || true)" \
      "$(diff -u --label tests/expected/menu.txt --label 'the program' tests/expected/menu.txt \
        "$work/menu" || true)"
  fi
fi
# Where the program alone differs, the documents agree with tests/expected.
((status == 1)) || fail "the program ended with $status, not 1, at the end of its input:" \
  "$(cat -v "$work/output" "$work/errors")"
for text_name in menu no-logo pause; do
  [[ -z ${blamed[$text_name]-} ]] || continue
  cmp -s "${in_expected[$text_name]}" "$work/$text_name" ||
    fail "the program (${in_program[$text_name]}) differs from ${in_expected[$text_name]} and the documents:" \
      "$(diff -u --label "${in_expected[$text_name]}" --label 'the program' \
        "${in_expected[$text_name]}" "$work/$text_name" || true)"
done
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
