# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# reprotest: the .deb, the -dbgsym, the zip and the tarball the same bytes under its variations; the start command as another user.
# needs: builder
# reprotest builds a copy of a folder that holds a clone twice, the second time under every
# variation that it has and that works here, and compares what the builds leave in that folder.
# The package is built without its tests, which the sbuild part runs; the zip needs no tests, and
# without them no wine.
tree=$shared/reprotest/tree
mkdir -p "$tree"
git clone -q "$shared/host/src" "$tree/scheibenhort"
tarball=$(block CONTRIBUTING.md tarball)
rebuild="cd scheibenhort && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -J\"\$(nproc)\" &&
  cmake --preset windows -DBUILD_TESTING=OFF >/dev/null && cmake --build build-win64 --target package &&
  cp build-win64/scheibenhort-*-win64.zip .. && $tarball"
# What its variations need here, each undone at the end:
# - the user variation builds as the builder, through sudo, whose Debian 12 version refuses the
#   "-h localhost" that reprotest gives it: a wrapper first on reprotest's PATH drops it;
# - the file ordering variation mounts disorderfs through FUSE as the builder, who may not open
#   /dev/fuse otherwise;
# - its temporary folders must be open to the builder, with the sticky bit, and not in /tmp.
wrapper=$shared/reprotest/wrapper
mkdir "$wrapper"
cp .ci/sudo-without-host "$wrapper/sudo"
# - fusermount, with which reprotest unmounts disorderfs after the second build, reads /etc/mtab,
#   which Debian links to the kernel's list of mounts; a system made by mmdebstrap has none, and
#   reprotest's cleanup then fails, leaving the mount and its process behind;
# - the locale variation takes the locales that locales-all brings.
if [[ ! -e /etc/mtab ]]; then
  ln -s ../proc/self/mounts /etc/mtab
  cleanups+=("rm -f /etc/mtab")
fi
if ! dpkg-query -W -f='${Status}' locales-all 2>/dev/null | grep -q 'ok installed'; then
  logged locales apt-get install -y --no-install-recommends locales-all
  cleanups+=("apt-get purge -y locales-all >/dev/null 2>&1")
fi
fuse_mode=$(stat -c %a /dev/fuse)
chmod 666 /dev/fuse
cleanups+=("chmod '$fuse_mode' /dev/fuse")
install -d -m 1777 "$shared/reprotest/tmp"
echo "$rebuild"
(cd "$tree" && logged reprotest env PATH="$wrapper:$PATH" TMPDIR="$shared/reprotest/tmp" \
  reprotest --min-cpus="$jobs" --verbosity=1 \
  --vary="user_group.available+=$builder:$builder" --vary=domain_host.use_sudo=1 \
  --store-dir="$shared/reprotest/results" "$rebuild" '*.deb *.zip *.tar.gz') || {
  # reprotest's own report ends in its traceback: what the failing build printed comes before it.
  sed '/^Traceback/,$d' "$logs/reprotest" | tail -60
  exit 1
}
sed -n '/^Reproduction successful/,$p' "$logs/reprotest" | grep -E '[0-9a-f]{64}'

# reprotest builds as root first: the README's start command, run as the builder in a clone of
# its own checked out under umask 077, without its installs, shows that any user may build and
# start the program.
started=$shared/started
(umask 077 && git clone -q "$shared/host/src" "$started")
chown -R "$builder:" "$started"
start=$(block README.md start | tr '\n' ' ' | sed -E 's/^((apt-get|dpkg) [^&]*&& *)+//')
echo "as $builder, under umask 077: $start"
(cd "$started" && starts_and_ends start-as-builder as_builder bash -c "umask 077 && $start")
