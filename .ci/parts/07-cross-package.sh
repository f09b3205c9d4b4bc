# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The package cross-built for arm64 by sbuild, as Debian's cross-build checks build it: an arm64 .deb whose program is AArch64 code.
# needs: bases builder
# The build profiles leave out the tests, which a cross build cannot run; sbuild (sbuild_in)
# installs the cross compiler and the arm64 build dependencies in a root unpacked from Debian 13's
# base: the cross toolchains of the releases differ no more than their compilers, which the sbuild
# part builds with on each.
target=arm64
work=$shared/cross-package
sbuild_in "$work" "$newest_stable" cross-package --host="$target" --profiles=cross,nocheck
version=$(dpkg-parsechangelog -l "$work/scheibenhort/debian/changelog" -SVersion)
deb=$work/scheibenhort_${version}_$target.deb
dpkg-deb -f "$deb" Architecture | grep -qx "$target"
dpkg-deb -x "$deb" "$work/unpacked"
machine=$(readelf -h "$work/unpacked/usr/bin/scheibenhort" | sed -n 's/^ *Machine: *//p')
[[ $machine == AArch64 ]] || { echo "the $target package's program is $machine code"; exit 1; }
echo "$(basename "$deb"): its program is $machine code"
