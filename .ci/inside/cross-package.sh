# Cross-builds the package for an architecture in a clone of its own beside this one, without the
# tests, which it cannot run, and names the machine of the program in its .deb: "cross-package.sh
# ARCHITECTURE". dpkg-shlibdeps needs the target's C library, installed as a cross build needs it.
set -euo pipefail
target=$1
dpkg --add-architecture "$target"
apt-get update >/dev/null
apt-get install -y --no-install-recommends "crossbuild-essential-$target" "libc6-dev:$target" >/dev/null
apt-get build-dep -y -a "$target" -Pcross,nocheck ./ >/dev/null
work=$(realpath -m "$PWD/../cross-package")
rm -rf "$work" && mkdir "$work" && git clone -q . "$work/scheibenhort"
# dpkg-architecture warns where CC is not the target's compiler, as a cross build's should be.
triplet=$(dpkg-architecture -a "$target" -qDEB_HOST_GNU_TYPE 2>/dev/null)
(cd "$work/scheibenhort" && CC=$triplet-gcc DEB_BUILD_OPTIONS=nocheck \
  dpkg-buildpackage -a "$target" -Pcross,nocheck -us -uc -b)
deb=$(ls "$work"/scheibenhort_*_"$target".deb)
dpkg-deb -x "$deb" "$work/unpacked"
machine=$(readelf -h "$work/unpacked/usr/bin/scheibenhort" | sed -n 's/^ *Machine: *//p')
echo "$(basename "$deb"): its program is $machine code"
