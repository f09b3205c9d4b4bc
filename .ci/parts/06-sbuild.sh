# sbuild in a clean root of each release, checked there by its lintian (source and binaries), blhc and hardening-check, and by piuparts.
# needs: bases
# releases: bookworm trixie unstable
# sbuild builds the source and binary packages as the builder, from a clone of its own, in a root
# unpacked from the base with nothing but build-essential and the Build-Depends, running the tests
# in the build; the distribution is the changelog's, for lintian's sake. blhc pairs CMake's
# progress lines with the compiles they announce within as many lines as the log's
# DEB_BUILD_OPTIONS give jobs, so the jobs are named there. Left out: sbuild's lintian (this
# machine's, not the release's) and piuparts (which needs sudo), run below; its autopkgtest, whose
# tests the route part runs.
# The builder is a user of the run's own, whose subordinate ids sbuild's build runs as.
useradd --create-home --home-dir "$shared/home" --shell /bin/bash "$builder"
grep -q "^$builder:" /etc/subuid || { echo "useradd gave $builder no subordinate ids"; exit 1; }
package() {
  local release=$1 work=$shared/sbuild-$1
  git clone -q "$shared/src" "$work/scheibenhort"
  chown -R "$builder:" "$work"
  (cd "$work/scheibenhort" && logged "sbuild-$release" runuser -u "$builder" -- env -i \
    HOME="$shared/home" TMPDIR=/tmp LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEB_BUILD_OPTIONS="parallel=$jobs" sbuild --chroot-mode=unshare --dist=unstable --source \
    --chroot="$shared/$release.tar.gz" --no-clean-source --nolog --no-run-lintian \
    --no-run-piuparts --no-run-autopkgtest)
  grep -E 'tests passed' "$logs/sbuild-$release"
  # The build's own section: before it, sbuild's own dpkg-deb warns of the owner of its resolver.
  sed -n '/^| Build  /,$p' "$logs/sbuild-$release" >"$logs/build-$release"
  grep -q '^dpkg-buildpackage: info: source package scheibenhort$' "$logs/build-$release"
  no_warnings "$logs/build-$release"
  # The release's own lintian, blhc and hardening-check read what it built, in its root.
  cp -r "$work" "$(root_of "$release")/checked"
  cp "$logs/sbuild-$release" "$(root_of "$release")/checked/build.log"
  on "$release" check-package.sh /checked
  # piuparts installs, removes and purges the .deb in a root unpacked from the base, and fails on
  # anything left behind; its temporary roots must not lie in /tmp. Debian 13's debconf leaves
  # its own temporary folder after any install, which Debian 12's piuparts does not know of.
  local unchecked=()
  [[ ! -e $shared/expired-$release ]] || unchecked=(--no-check-valid-until)
  logged "piuparts-$release" piuparts --distribution="$release" --basetgz="$shared/$release.tar.gz" \
    --tmpdir="$work" --mirror="$mirror main" "${unchecked[@]}" \
    --ignore=/var/cache/debconf/tmp.ci/ "$work"/scheibenhort_*.deb
  grep -E 'PASS: All tests' "$logs/piuparts-$release"
}
side_by_side package
