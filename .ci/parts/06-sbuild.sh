# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# sbuild in a clean root of each release, checked there by its lintian (source and binaries), blhc and hardening-check, and by piuparts and autopkgtest.
# needs: roots bases builder
# sbuild (sbuild_in) builds the source and binary packages in a root unpacked from the base, as an
# ordinary user, its tests running inside the build; the release's own tools then check them.
version=$(dpkg-parsechangelog -l "$shared/src/debian/changelog" -SVersion)
for release in "${releases[@]}"; do
  echo "-- $release"
  work=$shared/sbuild-$release
  sbuild_in "$work" "$release" "sbuild-$release" --source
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
  if lists_expired "$release"; then
    expired=(--no-check-valid-until)
  fi
  logged "piuparts-$release" piuparts --distribution="$release" --basetgz="$shared/$release.tar.gz" \
    --tmpdir="$shared/piuparts-$release" --mirror="$mirror main" "${expired[@]}" \
    --ignore=/var/cache/debconf/tmp.ci/ "$deb"
  grep -E 'PASS: All tests' "$logs/piuparts-$release"
  # autopkgtest tests the installed package in a root unpacked from the base.
  logged "autopkgtest-$release" as_builder autopkgtest "$deb" "$work/scheibenhort" \
    -- unshare --release "$release" --tarball "$shared/$release.tar.gz"
  sed -n '/@@@@ summary/,$p' "$logs/autopkgtest-$release" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
done
