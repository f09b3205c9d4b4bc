# Builds the .deb, the -dbgsym, the zip and the source tarball with reprotest, which builds a copy
# of a folder that holds a clone twice, the second time under every variation that it has and that
# works here, and compares what the builds leave in that folder.
set -euo pipefail
# The package is built without its tests, which the sbuild part runs; the zip needs no tests, and
# without them no wine. reprotest's variations need disorderfs (file ordering), faketime (time),
# sudo and a user of their own (another user), locales-all (locale); diffoscope shows a difference.
apt-get update >/dev/null
apt-get build-dep -y ./ >/dev/null
apt-get install -y --no-install-recommends reprotest disorderfs faketime sudo locales-all \
  diffoscope-minimal g++-mingw-w64-x86-64-posix strip-nondeterminism >/dev/null
id builder >/dev/null 2>&1 || useradd --create-home builder
# fusermount, with which reprotest unmounts disorderfs, reads /etc/mtab, which Debian links to the
# kernel's list of mounts and mmdebstrap makes none of. Its temporary folders are open to the other
# user, with the sticky bit.
[[ -e /etc/mtab ]] || ln -s ../proc/self/mounts /etc/mtab
work=$(realpath -m "$PWD/../reprotest")
rm -rf "$work" && mkdir -p "$work/tree" && install -d -m 1777 "$work/tmp"
git clone -q . "$work/tree/scheibenhort"
tarball=$(bash .ci/inside/block.sh CONTRIBUTING.md tarball --print)
rebuild="cd scheibenhort && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -J\"\$(nproc)\" &&
  cmake --preset windows -DBUILD_TESTING=OFF >/dev/null && cmake --build build-win64 --target package &&
  cp build-win64/scheibenhort-*-win64.zip .. && $tarball"
echo "$rebuild"
cd "$work/tree"
TMPDIR=$work/tmp reprotest --min-cpus="$(nproc)" --verbosity=1 \
  --vary=user_group.available+=builder:builder --vary=domain_host.use_sudo=1 \
  --store-dir="$work/results" "$rebuild" '*.deb *.zip *.tar.gz'
