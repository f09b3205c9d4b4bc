# Builds the .deb, the -dbgsym, the zip and the tarball twice with reprotest, the second time under
# every variation that works here, and compares the two.
set -euo pipefail
# Without the tests (and wine); the variations need disorderfs, faketime, sudo, a user, locales-all.
apt-get update >/dev/null && apt-get build-dep -y ./ >/dev/null
apt-get install -y --no-install-recommends reprotest disorderfs faketime sudo locales-all \
  diffoscope-minimal g++-mingw-w64-x86-64-posix strip-nondeterminism >/dev/null
# fusermount, which unmounts disorderfs, reads /etc/mtab, which mmdebstrap does not make.
useradd --create-home builder && ln -s ../proc/self/mounts /etc/mtab
mkdir -p /reprotest/tree && install -d -m 1777 /reprotest/tmp
git clone -q --no-hardlinks . /reprotest/tree/scheibenhort
tarball=$(bash .ci/inside/block.sh CONTRIBUTING.md tarball --print)
rebuild="cd scheibenhort && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -J\"\$(nproc)\" &&
  cmake --preset windows -DBUILD_TESTING=OFF >/dev/null &&
  cmake --build build-win64 --target package --parallel \"\$(nproc)\" &&
  cp build-win64/scheibenhort-*-win64.zip .. && $tarball"
echo "$rebuild"
cd /reprotest/tree
TMPDIR=/reprotest/tmp reprotest --min-cpus="$(nproc)" --verbosity=1 \
  --vary=user_group.available+=builder:builder --vary=domain_host.use_sudo=1 \
  --store-dir=/reprotest/results "$rebuild" '*.deb *.zip *.tar.gz'
