# Builds the fuzzing targets by the guide's command and runs each for the given seconds on a copy
# of its seeds, side by side: "fuzz.sh SECONDS". Nothing of theirs may be left in /tmp.
set -euo pipefail
bash .ci/inside/block.sh CONTRIBUTING.md fuzz-build
# An absolute path, since the logo target works in a folder of its own.
corpus=$PWD/build-fuzz/corpus && cp -r fuzz/seeds "$corpus"
# The logo target's cleanup child outlives it, holding the pipe on descriptor 3, which cat awaits.
{ for target in date menu logo; do
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$1" -print_final_stats=1 "$corpus/$target" \
    >"build-fuzz/$target.log" 2>&1 &
done; } 3>&1 | cat
# A target that ends on a finding ends without its closing "Done" line.
failed=0 && for target in date menu logo; do
  grep -E '^Done' "build-fuzz/$target.log" | sed "s/^/fuzz_$target: /" ||
    { failed=1; tail -40 "build-fuzz/$target.log"; }
done
find /tmp -mindepth 1 -prune | { ! grep .; } || { echo "the fuzzers left these in /tmp"; failed=1; }
exit "$failed"
