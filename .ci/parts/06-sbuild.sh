# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# sbuild in a clean root of each release, checked there by its lintian (source and binaries), blhc and hardening-check, and by piuparts and autopkgtest.
# needs: roots bases builder
# sbuild builds the source and binary packages as the builder, from a clone of its own, in a root
# unpacked from the base, with nothing but build-essential and the Build-Depends, its tests running
# inside the build; the release's own tools then check them. The distribution is the changelog's,
# for lintian's sake. blhc pairs CMake's progress lines with the compiles they announce within as
# many lines as the log's DEB_BUILD_OPTIONS give jobs, so the jobs are named there. sbuild's own
# lintian (this machine's, not the release's), piuparts (which needs sudo) and autopkgtest (which
# takes a skipped test for passed, and a failed one for a failed build only where a setting that
# Debian 12's sbuild lacks asks for it) are left out: each runs below as the release has it.
version=$(dpkg-parsechangelog -l "$shared/src/debian/changelog" -SVersion)
for release in "${releases[@]}"; do
  echo "-- $release"
  work=$shared/sbuild-$release
  mkdir "$work"
  git clone -q "$shared/src" "$work/scheibenhort"
  chown -R "$builder:" "$work"
  (cd "$work/scheibenhort" && logged "sbuild-$release" as_builder \
    DEB_BUILD_OPTIONS="parallel=$jobs" sbuild --chroot-mode=unshare --dist=unstable --source \
    --chroot="$shared/$release.tar.gz" --no-clean-source --nolog --no-run-lintian \
    --no-run-piuparts --no-run-autopkgtest)
  grep -E 'tests passed' "$logs/sbuild-$release"
  # The release's own lintian, blhc and hardening-check read what it built, in its root.
  cp -r "$work" "$(root_of "$release")/checked"
  cp "$logs/sbuild-$release" "$(root_of "$release")/checked/build.log"
  logged "checks-$release" on "$release" check-package.sh /checked
  cat "$logs/checks-$release"
  deb=$work/scheibenhort_${version}_$arch.deb
  # piuparts installs, removes and purges the .deb in a root unpacked from the base, and fails on
  # anything left behind; its temporary roots must not lie in /tmp. Debian 13's debconf leaves
  # its own temporary folder after any install, which Debian 12's piuparts does not know of.
  mkdir "$shared/piuparts-$release"
  expired=()
  ! lists_expired "$release" || expired=(--no-check-valid-until)
  logged "piuparts-$release" piuparts --distribution="$release" --basetgz="$shared/$release.tar.gz" \
    --tmpdir="$shared/piuparts-$release" --mirror="$mirror main" "${expired[@]}" \
    --ignore=/var/cache/debconf/tmp.ci/ "$deb"
  grep -E 'PASS: All tests' "$logs/piuparts-$release"
  # autopkgtest tests the installed package in a root unpacked from the base.
  logged "autopkgtest-$release" as_builder autopkgtest "$deb" "$work/scheibenhort" \
    -- unshare --release "$release" --tarball "$shared/$release.tar.gz"
  sed -n '/@@@@ summary/,$p' "$logs/autopkgtest-$release" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
done
