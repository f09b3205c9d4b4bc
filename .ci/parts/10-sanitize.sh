# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The whole suite built with clang++ under AddressSanitizer and UndefinedBehaviorSanitizer.
in_clone "$host_release" cmake --preset sanitize -DCMAKE_CXX_COMPILER=clang++ >/dev/null
logged sanitize on "$host_release" block.sh CONTRIBUTING.md sanitize
grep -E 'tests passed' "$logs/sanitize"
