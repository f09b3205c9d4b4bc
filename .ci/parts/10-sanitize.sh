# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The guide's sanitize command: the whole suite built with clang++ under AddressSanitizer and UndefinedBehaviorSanitizer, on Debian 13.
# needs: roots
# On Debian 13 alone: the sanitizers find faults of the code, which the releases share.
logged sanitize on "$newest_stable" block.sh CONTRIBUTING.md sanitize
grep -E 'tests passed' "$logs/sanitize"
