# Checks with this release's hardening-check that the program in a .deb, unpacked beside it, has
# the protections that Debian's build flags give it: "hardened.sh DEB".
set -euo pipefail
apt-get install -y --no-install-recommends devscripts >/dev/null
dpkg-deb -x "$1" "$1.unpacked"
# Control-flow protection (CET), and the branch protection that Debian 13's hardening-check also
# asks of amd64, need every object linked in to have them, and the C library's start files have
# none; Debian 12's hardening-check knows no option for the second (its --help ends with status 1,
# so the script itself is asked).
skip=()
! grep -q -- --nobranchprotection "$(command -v hardening-check)" || skip=(--nobranchprotection)
hardening-check --nocfprotection "${skip[@]}" "$1.unpacked/usr/bin/scheibenhort"
echo "hardening-check: $(basename "$1") has every protection it checks"
