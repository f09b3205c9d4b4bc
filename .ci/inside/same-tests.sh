#!/usr/bin/env bash
# Checks that a build has exactly the unit and program tests of the native build (build/), by name,
# but those that the pattern names: "same-tests.sh BUILD [PATTERN]".
set -euo pipefail
other=$1
left_out=${2-}
# A whole run's readme part has made the native build already; a part run alone makes it here by
# the README's test command, which installs what it needs on a release that lacks it.
if [[ ! -e build/CTestTestfile.cmake ]]; then
  bash .ci/inside/block.sh README.md test
fi
# -FA leaves out the fixtures' setup and cleanup, which CTest would list among the tests.
names() {
  ctest --test-dir "$1" -N -L 'unit|program' -FA '.*' | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}
names build | grep -Ev "${left_out:-^$}" >"$TMPDIR/host-tests" || true
names "$other" >"$TMPDIR/other-tests"
[[ -s $TMPDIR/host-tests ]] || { echo "build has no tests to compare $other with"; exit 1; }
if ! diff "$TMPDIR/host-tests" "$TMPDIR/other-tests" >"$TMPDIR/test-difference"; then
  echo "$other differs from the native build's tests (< only in build, > only in $other):"
  grep '^[<>]' "$TMPDIR/test-difference"
  exit 1
fi
echo "$other has the same tests as the native build, $(wc -l <"$TMPDIR/host-tests") by name"
