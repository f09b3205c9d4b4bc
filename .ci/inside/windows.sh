#!/usr/bin/env bash
# Runs the README's Windows command under an empty HOME, which must stay empty (wine writes
# nothing there), and checks that nothing of wine's is left running or in the root's own /tmp, where
# its server keeps its folder; that the Windows build has every unit and program test of the
# native build but the run in a pseudo-terminal, which needs forkpty; and that the zip packs.
set -euo pipefail
# Beside the clone, out of the /tmp that is listed.
home=$(realpath -m "$PWD/../windows-home") listing=$(realpath -m "$PWD/../windows-tmp")
rm -rf "$home"
mkdir "$home"
find /tmp -mindepth 1 -maxdepth 1 | sort >"$listing"
HOME=$home bash .ci/inside/block.sh README.md windows
if [[ -n $(ls -A "$home") ]]; then
  echo 'the Windows tests wrote into HOME:'
  find "$home"
  exit 1
fi
if ! find /tmp -mindepth 1 -maxdepth 1 | sort | diff "$listing" -; then
  echo 'the Windows tests left the above in /tmp'
  exit 1
fi
rm -r "$home"
# The fixture stops wine's server and every program of the prefix, however the tests ended: none
# is left in this root, whatever other roots run with a prefix of the same path.
prefix=$PWD/build-win64/wineprefix
left=$(grep -lsz -e "^WINEPREFIX=$prefix\$" /proc/[0-9]*/environ | while read -r environ; do
  [[ ! ${environ%/environ}/root -ef / ]] || echo "${environ%/environ}"; done || true)
if [[ -n $left ]]; then
  echo "programs of the Windows build's wine prefix still run: $left"
  exit 1
fi
bash .ci/inside/same-tests.sh build-win64 '^Terminal[.]'
cmake --build build-win64 --target package
