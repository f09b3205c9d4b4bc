# "same-tests.sh BUILD" lists a build's unit and program tests by name; "same-tests.sh BUILD PATTERN
# <LIST" checks that it has exactly those of LIST, the native build's, but those PATTERN names.
set -euo pipefail
# -FA leaves out the fixtures' setup and cleanup, which CTest would list among the tests.
names() { ctest --test-dir "$1" -N -L 'unit|program' -FA '.*' | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
(($# > 1)) || { names "$1"; exit 0; }
native=$(grep -Ev "$2" || true)
[[ -n $native ]] || { echo "no native tests to compare $1 with"; exit 1; }
names "$1" | diff <(echo "$native") - ||
  { echo "$1 differs from the native build's tests (< only in build, > only in $1)"; exit 1; }
echo "$1 has the same tests as the native build, $(wc -l <<<"$native") by name"
