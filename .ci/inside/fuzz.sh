# Builds the fuzzing targets by the guide's command and runs each for the given seconds on a copy
# of its seeds, side by side: "fuzz.sh SECONDS". Nothing of theirs may be left in TMPDIR.
set -euo pipefail
bash .ci/inside/block.sh CONTRIBUTING.md fuzz-build
# An absolute path, since the logo target works in a folder of its own.
corpus=$PWD/build-fuzz/corpus
cp -r fuzz/seeds "$corpus"
for target in date menu logo; do
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$1" -print_final_stats=1 "$corpus/$target" \
    >"build-fuzz/$target.log" 2>&1 &
done
wait
failed=0
# A target that ends on a finding ends without its closing "Done" line.
for target in date menu logo; do
  grep -E '^Done' "build-fuzz/$target.log" | sed "s/^/fuzz_$target: /" ||
    { failed=1; tail -40 "build-fuzz/$target.log"; }
done
# The logo target's working folder goes a moment after the target ends.
sleep 1
find "$TMPDIR" -mindepth 1 -maxdepth 1 | { ! grep .; } ||
  { echo "the fuzzers left the above in $TMPDIR"; failed=1; }
exit "$failed"
