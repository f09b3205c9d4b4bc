# Builds the fuzzing targets by the guide's command and runs each for the given seconds on a copy
# of its seeds, side by side: "fuzz.sh SECONDS". Nothing of theirs may be left in TMPDIR.
set -euo pipefail
bash .ci/inside/block.sh CONTRIBUTING.md fuzz-build
# The copy keeps what the fuzzer finds interesting out of the repository; the path is absolute,
# since the logo target works in a folder of its own.
corpus=$PWD/build-fuzz/corpus
cp -r fuzz/seeds "$corpus"
find "$TMPDIR" -mindepth 1 -maxdepth 1 | sort >"$corpus.tmp-before"
for target in date menu logo; do
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$1" -print_final_stats=1 "$corpus/$target" \
    >"build-fuzz/$target.log" 2>&1 &
done
# A target that ends on a finding ends without its closing "Done" line.
wait
failed=0
for target in date menu logo; do
  grep -E '^Done' "build-fuzz/$target.log" | sed "s/^/fuzz_$target: /" ||
    { failed=1; tail -40 "build-fuzz/$target.log"; }
done
# The logo target's working folder goes when the target ends, a moment later.
sleep 1
find "$TMPDIR" -mindepth 1 -maxdepth 1 | sort | diff "$corpus.tmp-before" - ||
  { echo "the fuzzers left the above in $TMPDIR"; failed=1; }
exit "$failed"
