# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# Formatting: every C++ file as Debian 13's clang-format 19 lays it out (.clang-format), and CI's own scripts as its shellcheck reads them.
# needs: roots
# One release's tools, named, so that the verdict is the same on every machine.
logged format on "$newest_stable" format.sh
cat "$logs/format"
