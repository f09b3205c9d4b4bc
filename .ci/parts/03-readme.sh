# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's start and test commands on each release: the program starts and every test passes.
# needs: roots
for release in "${releases[@]}"; do
  echo "-- $release"
  # The program ends at the end of its (empty) input as its last entry does, with status 1.
  status=0
  in_clone "$release" bash .ci/inside/block.sh README.md start </dev/null \
    >"$logs/start-$release" 2>&1 || status=$?
  if ((status != 1)); then
    tail -40 "$logs/start-$release"
    echo "the program ended with $status"
    exit 1
  fi
  grep -m1 -A1 '^Scheibenhort$' "$logs/start-$release"
  logged "test-$release" on "$release" block.sh README.md test
  grep -E 'tests passed' "$logs/test-$release"
done
