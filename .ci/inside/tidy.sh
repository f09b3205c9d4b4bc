# Runs clang-tidy on every module, test, fuzz target and the benchmark: no finding.
set -euo pipefail
apt-get update >/dev/null && apt-get build-dep -y ./ >/dev/null
apt-get install -y --no-install-recommends clang clang-tidy >/dev/null
clang-tidy --version
cmake -S . -B build-tidy -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DSCHEIBENHORT_BENCHMARKS=ON -DSCHEIBENHORT_FUZZ=ON >/dev/null
run-clang-tidy -p build-tidy -quiet -j "$(nproc)" 'src/|tests/|bench/|fuzz/'
