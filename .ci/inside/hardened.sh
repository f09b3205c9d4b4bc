# Checks with this release's hardening-check that the program in a .deb, unpacked beside it, has
# the protections that Debian's build flags give it: "hardened.sh DEB".
set -euo pipefail
apt-get install -y --no-install-recommends devscripts >/dev/null
dpkg-deb -x "$1" "$1.unpacked"
# The C library's start files have no control-flow protection (CET), nor the branch protection
# that Debian 13's asks of amd64; Debian 12's knows no option for it, and its --help fails.
skip=()
! grep -q -- --nobranchprotection "$(command -v hardening-check)" || skip=(--nobranchprotection)
hardening-check --nocfprotection "${skip[@]}" "$1.unpacked/usr/bin/scheibenhort"
echo "hardening-check: $(basename "$1") has every protection it checks"
