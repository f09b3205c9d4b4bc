# Checks what sbuild built into FOLDER (its build log in FOLDER/build.log) with this release's own
# tools: "check-package.sh FOLDER". CI's driver looks for warnings in the log.
set -euo pipefail
folder=$1
apt-get update >/dev/null
apt-get install -y --no-install-recommends lintian blhc >/dev/null
log=$folder/build.log

# lintian on the source package and the binaries: a tag of any level fails (overridden tags are
# not shown), as does a package that it cannot check. The source holds what the oldest release
# needs, so each release's lintian is told here of what it would find in that alone: an overrides
# file cannot say it, since Debian 12's lintian fails on an override of a tag it does not know.
case $(. /etc/os-release && echo "$VERSION_CODENAME") in
  bookworm | trixie)
    # The lintian of Debian 12 knows Standards-Versions up to 4.6.2, and Debian 13's up to 4.7.2;
    # the package follows unstable's.
    suppress=newer-standards-version ;;
  *)
    # Debian 12's debhelper offers compat levels up to 13, and its lintian asks for the Priority
    # and Rules-Requires-Root fields, which unstable's dpkg takes for granted.
    suppress=package-uses-old-debhelper-compat-version,redundant-priority-optional-field
    suppress+=,redundant-rules-requires-root-no-field ;;
esac
lintian --version
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic,experimental --suppress-tags "$suppress" \
  "$folder"/scheibenhort_*.changes
echo "lintian: no tag on the source and the binaries"

# blhc finds compiles and links without Debian's hardening flags in the build log. It takes
# FORTIFY level 2 for enough, so every compile of the program's modules is also checked to end
# its FORTIFY definitions with level 3: dpkg's level 2 comes first.
blhc --all --debian "$log"
compiles=$(grep -E -- ' -c [^ ]*/src/[a-z]+[.]cpp' "$log" || true)
levels=$(sed -E 's/.*-D_FORTIFY_SOURCE=([0-9]).*/\1/' <<<"$compiles")
if [[ -z $compiles ]] || grep -vx 3 <<<"$levels" >/dev/null; then
  echo "a compile of the program is not at FORTIFY level 3 (levels: ${levels:-none found}):"
  printf '%s\n' "$compiles"
  exit 1
fi
echo "blhc: every compile and link hardened, the program's modules at FORTIFY level 3"

bash .ci/inside/hardened.sh "$folder"/scheibenhort_*.deb
