# Checks that clang-format 19 leaves every C++ file as it is, and shellcheck finds nothing in CI.
set -euo pipefail
apt-get update >/dev/null &&
  apt-get install -y --no-install-recommends clang-format-19 shellcheck >/dev/null
clang-format-19 --version
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run --Werror
shellcheck --version | sed -n 2p
shellcheck -x .ci/run .ci/lib.sh .ci/parts/*.sh .ci/inside/*.sh
