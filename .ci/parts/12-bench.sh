# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The benchmark builds (it is run by hand: its table is in bench/README.md).
logged bench in_clone "$host_release" cmake --workflow --preset bench
echo "the benchmark builds"
