# Runs the README's Windows command under an empty HOME, and checks that it leaves nothing there
# (wine writes nothing there) or in the root's own /tmp, where wine's server keeps its folder; that
# nothing of wine's is left running; and that the Windows build has every unit and program test of
# the native build but the run in a pseudo-terminal, which needs forkpty. (The tests pack the zip.)
set -euo pipefail
# Beside the clone, out of the folders that are listed.
home=$(realpath -m "$PWD/../windows-home") listing=$(realpath -m "$PWD/../windows-listing")
rm -rf "$home" && mkdir "$home"
find /tmp "$home" -mindepth 1 -maxdepth 1 | sort >"$listing"
HOME=$home bash .ci/inside/block.sh README.md windows
find /tmp "$home" -mindepth 1 -maxdepth 1 | sort | diff "$listing" - ||
  { echo 'the Windows tests left the above in /tmp or in HOME'; exit 1; }
# The fixture stops wine's server and every program of the prefix, however the tests ended: none
# is left in this root, whatever other roots run with a prefix of the same path.
prefix=$PWD/build-win64/wineprefix
left=$(grep -lsz -e "^WINEPREFIX=$prefix\$" /proc/[0-9]*/environ | while read -r environ; do
  [[ ! ${environ%/environ}/root -ef / ]] || echo "${environ%/environ}"; done || true)
[[ -z $left ]] || { echo "programs of the Windows build's wine prefix still run: $left"; exit 1; }
bash .ci/inside/same-tests.sh build-win64 '^Terminal[.]'
