# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The guide's bench command: the benchmark builds and runs, on Debian 13.
# needs: roots
# On Debian 13 alone: its figures are read by hand (bench/README.md), not checked here.
logged bench on "$newest_stable" block.sh CONTRIBUTING.md bench
tail -n 5 "$logs/bench"
