# Checks that a build has exactly the unit and program tests of the native build (build/), by name,
# but those that the pattern names: "same-tests.sh BUILD [PATTERN]".
set -euo pipefail
# A whole run's readme part has made the native build already; a part run alone makes it here by
# the README's test command, which installs what it needs on a release that lacks it.
[[ -e build/CTestTestfile.cmake ]] || bash .ci/inside/block.sh README.md test
# -FA leaves out the fixtures' setup and cleanup, which CTest would list among the tests.
names() { ctest --test-dir "$1" -N -L 'unit|program' -FA '.*' | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
names build | grep -Ev "${2:-^$}" >"$TMPDIR/host-tests" || true
[[ -s $TMPDIR/host-tests ]] || { echo "build has no tests to compare $1 with"; exit 1; }
if ! names "$1" | diff "$TMPDIR/host-tests" - >"$TMPDIR/test-difference"; then
  echo "$1 differs from the native build's tests (< only in build, > only in $1):"
  grep '^[<>]' "$TMPDIR/test-difference"
  exit 1
fi
echo "$1 has the same tests as the native build, $(wc -l <"$TMPDIR/host-tests") by name"
