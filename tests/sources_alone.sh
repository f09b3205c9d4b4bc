#!/usr/bin/env bash
# Builds the program from src/ with the compiler alone, "COMPILER -std=c++20 src/*.cpp", and runs it
# without a logo and without input: it must end with 1 on the menu's screen, as the build's program
# does. "sources_alone.sh COMPILER [EMULATOR...]"
set -euo pipefail
compiler=$1
cd "$(dirname "$0")/.."
source tests/bounded_run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$compiler" -std=c++20 src/*.cpp -o "$work/scheibenhort"
# A stand-in "clear" that prints nothing, so that the output is the screen alone.
printf '#!/bin/sh\n' >"$work/clear" && chmod +x "$work/clear"
status=0
(cd "$work" && PATH=$work:$PATH bounded_run output "${@:2}" "$work/scheibenhort" </dev/null) ||
  status=$?
cat tests/expected/no-logo.txt tests/expected/menu.txt >"$work/expected"
diff -u --label 'tests/expected: no-logo.txt, menu.txt' --label 'the program built from src/ alone' \
  "$work/expected" "$work/output"
((status == 1)) || { echo "the program built from src/ alone ended with $status, not 1"; exit 1; }
echo "$compiler built the program from src/ alone, and it ended with 1 on the menu's screen"
