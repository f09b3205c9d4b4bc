# sbuild in a clean root of each release, without the tests that the readme part runs there, checked there by its lintian (source and binaries), blhc and hardening-check, and by piuparts.
# releases: bookworm trixie unstable
# needs: sbuild uidmap iproute2 piuparts
# The distribution is the changelog's, for lintian's sake; jobs are named, as blhc must count them.
# sbuild's own lintian and piuparts would be this machine's; the route part runs its autopkgtest.
grep -q "^$builder:" /etc/subuid || { echo "useradd gave $builder no subordinate ids"; exit 1; }
package() {
  local release=$1 work=$shared/sbuild-$1 checked unchecked=()
  git clone -q "$shared/src" "$work/scheibenhort" && chown -R "$builder:" "$work"
  (cd "$work/scheibenhort" && logged "sbuild-$release" runuser -u "$builder" -- env -i \
    HOME="$shared/home" TMPDIR=/tmp LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" sbuild --chroot-mode=unshare --dist=unstable \
    --source --chroot="$shared/$release.tar.gz" --no-clean-source --nolog --no-run-lintian \
    --no-run-piuparts --no-run-autopkgtest)
  # The build's own section: before it, sbuild's own dpkg-deb warns of the owner of its resolver.
  sed -n '/^| Build  /,$p' "$logs/sbuild-$release" >"$logs/build-$release"
  grep -q '^dpkg-buildpackage: info: source package scheibenhort$' "$logs/build-$release"
  no_warnings "$logs/build-$release"
  checked=$(root_of "check@$release")/checked
  cp -r "$work" "$checked" && cp "$logs/sbuild-$release" "$checked/build.log"
  on "check@$release" check-package.sh /checked
  # Debian 13's debconf leaves a temporary folder, which Debian 12's piuparts does not know.
  [[ ! -e $shared/expired-$release ]] || unchecked=(--no-check-valid-until)
  logged "piuparts-$release" piuparts --distribution="$release" --tmpdir="$work" \
    --basetgz="$shared/$release.tar.gz" --mirror="$mirror main" "${unchecked[@]}" \
    --ignore=/var/cache/debconf/tmp.ci/ "$work"/scheibenhort_*.deb
  grep -E 'PASS: All tests' "$logs/piuparts-$release"
}
side_by_side package "${part_releases[@]}"
