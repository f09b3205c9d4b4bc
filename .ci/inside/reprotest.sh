# Builds the .deb, the -dbgsym, the zip and the source tarball with reprotest, which builds a copy
# of a folder that holds a clone twice, the second time under every variation that it has and that
# works here, and compares what the builds leave in that folder.
set -euo pipefail
# Without the tests, which the sbuild part runs, and so without wine. reprotest's variations need
# disorderfs, faketime, sudo and a user of their own, locales-all; diffoscope shows a difference.
apt-get update >/dev/null
apt-get build-dep -y ./ >/dev/null
apt-get install -y --no-install-recommends reprotest disorderfs faketime sudo locales-all \
  diffoscope-minimal g++-mingw-w64-x86-64-posix strip-nondeterminism >/dev/null
useradd --create-home builder
# fusermount, which unmounts disorderfs, reads /etc/mtab, which mmdebstrap does not make.
ln -s ../proc/self/mounts /etc/mtab
mkdir -p /reprotest/tree && install -d -m 1777 /reprotest/tmp
git clone -q --no-hardlinks . /reprotest/tree/scheibenhort
tarball=$(bash .ci/inside/block.sh CONTRIBUTING.md tarball --print)
rebuild="cd scheibenhort && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -J\"\$(nproc)\" &&
  cmake --preset windows -DBUILD_TESTING=OFF >/dev/null && cmake --build build-win64 --target package &&
  cp build-win64/scheibenhort-*-win64.zip .. && $tarball"
echo "$rebuild"
cd /reprotest/tree
TMPDIR=/reprotest/tmp reprotest --min-cpus="$(nproc)" --verbosity=1 \
  --vary=user_group.available+=builder:builder --vary=domain_host.use_sudo=1 \
  --store-dir=/reprotest/results "$rebuild" '*.deb *.zip *.tar.gz'
