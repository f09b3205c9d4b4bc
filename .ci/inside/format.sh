# Checks that clang-format 19 leaves every C++ file as it is, and that shellcheck finds nothing in
# CI's own scripts.
set -euo pipefail
apt-get update >/dev/null
apt-get install -y --no-install-recommends clang-format-19 shellcheck >/dev/null
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-19 --version
clang-format-19 --dry-run --Werror "${sources[@]}"
shellcheck --version | sed -n 2p
shellcheck -x .ci/run .ci/lib.sh .ci/parts/*.sh .ci/inside/*.sh
