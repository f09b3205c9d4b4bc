#!/usr/bin/env bash
# Builds the fuzzing targets by the guide's command and runs each for the given seconds on a copy
# of its seeds, side by side: "fuzz.sh SECONDS". Nothing of theirs may be left in TMPDIR.
set -euo pipefail
seconds=$1
bash .ci/inside/block.sh CONTRIBUTING.md fuzz-build
# The copy keeps what the fuzzer finds interesting out of the repository; the path is absolute,
# since the logo target works in a folder of its own.
corpus=$PWD/build-fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
find "$TMPDIR" -mindepth 1 -maxdepth 1 | sort >"$corpus.tmp-before"
targets=(date menu logo)
for target in "${targets[@]}"; do
  cp -r "fuzz/seeds/$target" "$corpus/$target"
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus/$target" \
    >"build-fuzz/$target.log" 2>&1 &
done
failed=0
for target in "${targets[@]}"; do
  wait -n || failed=1
done
for target in "${targets[@]}"; do
  if grep -q '^Done' "build-fuzz/$target.log"; then
    grep -E '^Done' "build-fuzz/$target.log" | sed "s/^/fuzz_$target: /"
  else
    failed=1
    tail -40 "build-fuzz/$target.log"
  fi
done
# The logo target's working folder goes when the target ends, a moment later.
sleep 1
if ! find "$TMPDIR" -mindepth 1 -maxdepth 1 | sort | diff "$corpus.tmp-before" -; then
  echo "the fuzzers left the above in $TMPDIR"
  failed=1
fi
exit "$failed"
