# "hardened.sh DEB": the program has every protection of Debian's build flags that this release's
# hardening-check checks, but CET and branch protection, which the C library's start files lack.
set -euo pipefail
apt-get install -y --no-install-recommends devscripts >/dev/null
dpkg-deb -x "$1" "$1.unpacked"
skip=()
! grep -q -- --nobranchprotection "$(command -v hardening-check)" || skip=(--nobranchprotection)
hardening-check --nocfprotection "${skip[@]}" "$1.unpacked/usr/bin/scheibenhort"
echo "hardening-check: $(basename "$1") has every protection it checks"
