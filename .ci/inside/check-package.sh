# Checks what sbuild built into FOLDER, with its log in FOLDER/build.log, with this release's own
# lintian, blhc and hardening-check: "check-package.sh FOLDER".
set -euo pipefail
folder=$1 log=$1/build.log
apt-get update >/dev/null && apt-get install -y --no-install-recommends lintian blhc >/dev/null
# A tag of any level fails; each lintian is told of what it alone finds in a source that fits the
# oldest release, since Debian 12's fails on an override of a tag it does not know.
suppress=newer-standards-version
unstable=package-uses-old-debhelper-compat-version,redundant-priority-optional-field
[[ $(. /etc/os-release && echo "$VERSION_CODENAME") =~ ^(bookworm|trixie)$ ]] ||
  suppress=$unstable,redundant-rules-requires-root-no-field
lintian --version && lintian --pedantic --display-info --display-experimental \
  --tag-display-limit 0 --fail-on error,warning,info,pedantic,experimental \
  --suppress-tags "$suppress" "$folder"/scheibenhort_*.changes
echo "lintian: no tag on the source and the binaries"
# blhc takes FORTIFY level 2 for enough: each compile of a module must end its definitions with 3.
blhc --all --debian "$log"
levels=$(grep -E -- ' -c [^ ]*/src/[a-z]+[.]cpp' "$log" |
  sed -E 's/.*-D_FORTIFY_SOURCE=([0-9]).*/\1/' | sort | uniq -c || true)
[[ $levels =~ ^\ *[0-9]+\ 3$ ]] ||
  { echo "the program's compiles are not all at FORTIFY level 3: ${levels:-none found}"; exit 1; }
echo "blhc: every compile and link hardened, the program's modules at FORTIFY level 3"
bash .ci/inside/hardened.sh "$folder"/scheibenhort_*.deb
