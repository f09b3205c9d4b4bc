# Runs the README's Windows command under an empty HOME, and checks that it leaves nothing there or
# in /tmp, where wine's server keeps its folder, and that nothing of wine's is left running.
set -euo pipefail
mkdir /windows-home
HOME=/windows-home bash .ci/inside/block.sh README.md windows
find /tmp /windows-home -mindepth 1 -maxdepth 1 | { ! grep .; } ||
  { echo 'the Windows tests left the above in /tmp or in HOME'; exit 1; }
# Other roots may run a prefix of the same path: only this root's processes count.
prefix=$PWD/build-win64/wineprefix
left=$(grep -lsz -e "^WINEPREFIX=$prefix\$" /proc/[0-9]*/environ | while read -r environ; do
  [[ ! ${environ%/environ}/root -ef / ]] || echo "${environ%/environ}"; done || true)
[[ -z $left ]] || { echo "programs of the Windows build's wine prefix still run: $left"; exit 1; }
