# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# Formatting: every C++ file as .clang-format lays it out, and CI's own scripts as shellcheck reads them.
mapfile -t sources < <(cd "$shared/host/src" && git ls-files '*.cpp' '*.h')
(cd "$shared/host/src" && clang-format --version && clang-format --dry-run --Werror "${sources[@]}")
# CI's own scripts, as shellcheck reads them.
(cd "$shared/host/src" && shellcheck --version | sed -n 2p &&
  shellcheck -x .ci/run .ci/lib.sh .ci/parts/*.sh .ci/inside/*.sh .ci/sudo-without-host)
