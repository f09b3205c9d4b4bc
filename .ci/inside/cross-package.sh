# Cross-builds the package without its tests and names the machine of its program:
# "cross-package.sh ARCHITECTURE". dpkg-shlibdeps needs the target's C library.
set -euo pipefail
target=$1
dpkg --add-architecture "$target" && apt-get update >/dev/null
apt-get install -y --no-install-recommends "crossbuild-essential-$target" "libc6-dev:$target" >/dev/null
apt-get build-dep -y -a "$target" -Pcross,nocheck ./ >/dev/null
# dpkg-architecture warns where CC is not the target's compiler, as a cross build's should be.
CC=$(dpkg-architecture -a "$target" -qDEB_HOST_GNU_TYPE 2>/dev/null)-gcc DEB_BUILD_OPTIONS=nocheck \
  dpkg-buildpackage -a "$target" -Pcross,nocheck -us -uc -b -J"$(nproc)"
dpkg-deb -x ../scheibenhort_*_"$target".deb ../unpacked
machine=$(readelf -h ../unpacked/usr/bin/scheibenhort | sed -n 's/^ *Machine: *//p')
echo "$(cd .. && ls scheibenhort_*_"$target".deb): its program is $machine code"
