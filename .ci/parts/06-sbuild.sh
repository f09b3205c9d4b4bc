# sbuild in a clean root of each release, checked there by its lintian (source and binaries), blhc and hardening-check, and by piuparts.
# releases: bookworm trixie unstable
# needs: sbuild uidmap iproute2 piuparts
# The distribution is the changelog's, for lintian's sake. blhc pairs CMake's progress lines with
# the compiles they announce within as many lines as DEB_BUILD_OPTIONS give jobs, so they are named.
# sbuild's own lintian and piuparts would be this machine's; the route part runs its autopkgtest.
useradd --create-home --home-dir "$shared/home" --shell /bin/bash "$builder"
grep -q "^$builder:" /etc/subuid || { echo "useradd gave $builder no subordinate ids"; exit 1; }
package() {
  local release=$1 work=$shared/sbuild-$1
  git clone -q "$shared/src" "$work/scheibenhort"
  chown -R "$builder:" "$work"
  (cd "$work/scheibenhort" && logged "sbuild-$release" runuser -u "$builder" -- env -i \
    HOME="$shared/home" TMPDIR=/tmp LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEB_BUILD_OPTIONS="parallel=$(nproc)" sbuild --chroot-mode=unshare --dist=unstable --source \
    --chroot="$shared/$release-root.tar.gz" --no-clean-source --nolog --no-run-lintian \
    --no-run-piuparts --no-run-autopkgtest)
  grep -E 'tests passed' "$logs/sbuild-$release"
  # The build's own section: before it, sbuild's own dpkg-deb warns of the owner of its resolver.
  sed -n '/^| Build  /,$p' "$logs/sbuild-$release" >"$logs/build-$release"
  grep -q '^dpkg-buildpackage: info: source package scheibenhort$' "$logs/build-$release"
  no_warnings "$logs/build-$release"
  cp -r "$work" "$(root_of "check@$release")/checked"
  cp "$logs/sbuild-$release" "$(root_of "check@$release")/checked/build.log"
  on "check@$release" check-package.sh /checked
  # Debian 13's debconf leaves its own temporary folder after any install, which Debian 12's
  # piuparts does not know of.
  local unchecked=()
  [[ ! -e $shared/expired-$release ]] || unchecked=(--no-check-valid-until)
  logged "piuparts-$release" piuparts --distribution="$release" --tmpdir="$work" \
    --basetgz="$shared/$release-root.tar.gz" --mirror="$mirror main" "${unchecked[@]}" \
    --ignore=/var/cache/debconf/tmp.ci/ "$work"/scheibenhort_*.deb
  grep -E 'PASS: All tests' "$logs/piuparts-$release"
}
side_by_side package "${part_releases[@]}"
