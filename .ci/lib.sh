# shellcheck shell=bash disable=SC2034,SC2154 # the driver sets the run's folders; the parts use the rest
# What the driver and the parts of CI share, sourced by .ci/run in the top folder.
export DEBIAN_FRONTEND=noninteractive TMPDIR=/tmp
# A checkout that another user owns, as a CI service's may be, is read and cloned all the same;
# git does not pass this setting on to the upload-pack that serves a clone.
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*'
# Whatever bears these names while no run holds the lock, a killed run left.
folder_prefix=/var/tmp/scheibenhort-ci.
builder_prefix=scheibenhort-ci-

name_of() { basename "$1" .sh | sed 's/^[0-9]*-//'; }
# A part's first line says what it checks; listed gives the words of the files' "# KEY: WORD...".
summary_of() { sed -n '1s/^# //p' "$1"; }
# Runs a part in the background, where errexit holds though its status is tested.
run_part() {
  local started=$SECONDS part_releases release
  echo "== $(name_of "$1"): $(summary_of "$1")"
  mapfile -t part_releases < <(listed releases "$1")
  release=${part_releases[0]}
  # shellcheck source=/dev/null
  (source "$1") &
  wait $! || { echo "== $(name_of "$1") failed after $((SECONDS - started)) s"; return 1; }
  echo "== $(name_of "$1") passed in $((SECONDS - started)) s"
}
listed() { sed -n "s/^# $1: //p" "${@:2}" | tr ' ' '\n' | awk 'NF && !seen[$0]++'; }

# Removes every run's folder and builder; says "removed" once they are gone, and fails otherwise.
remove_runs() {
  local folders users user
  mapfile -t folders < <(compgen -G "$folder_prefix*")
  mapfile -t users < <(compgen -u "$builder_prefix")
  ((${#folders[@]} + ${#users[@]})) || return 0
  for user in "${users[@]}"; do userdel "$user" || return; done
  rm -rf --one-file-system "${folders[@]}" || return
  echo "== removed $1: ${folders[*]} ${users[*]}"
}
# Once the run's namespace has ended, removes what the run made, and fails naming what is left.
remove_run() {
  local left=()
  remove_runs "the run's folder and builder" >/dev/null || true
  ! grep -qF " $shared" /proc/self/mounts || left+=("mounts under $shared")
  [[ ! -e $shared ]] || left+=("the folder $shared")
  ! id "$builder" >/dev/null 2>&1 || left+=("the user $builder")
  ((${#left[@]} == 0)) || { echo "== the run left ${left[*]}"; return 1; }
}

# Runs "COMMAND WORD" for each word side by side, then shows each one's output in order.
side_by_side() {
  local word pids=() failed=0 i=0 words=("${@:2}")
  for word in "${words[@]}"; do "$1" "$word" >"$logs/report-$1-$word" 2>&1 & pids+=("$!"); done
  for word in "${words[@]}"; do
    wait "${pids[i++]}" || failed=1
    echo "-- $word" && cat "$logs/report-$1-$word"
  done
  return "$failed"
}

# Runs a command into the run's log of that name; a failure shows CTest's failures and the end.
logged() {
  "${@:2}" >"$logs/$1" 2>&1 && return
  grep -aA40 -E '\*\*\*(Failed|Timeout|Exception)' "$logs/$1" | head -200 || true
  tail -n 80 "$logs/$1" && return 1
}
# The same for a build, whose log must also pass no_warnings.
built() { logged "$@" && no_warnings "$logs/$1"; }
# Fails on a missing log, and on a warning of a compiler, the linker, make, CMake or dpkg's and
# debhelper's tools in the log, showing it: not on another tool's, since the log holds installs.
no_warnings() {
  local warnings tools='cc1plus|g\+\+|gcc|c\+\+|clang\+*|ld|ld\.[a-z]+|collect2|lto1|lto-wrapper'
  local pattern='^([^ :]+:[0-9]+(:[0-9]+)?|[^ :]+:\([^)]*\)|<(command-line|built-in)>|dpkg-[a-z]+'
  pattern+="|[^ ]*($tools|ar|ranlib)(-[a-z0-9.]+)?(: [^ ]+)?|g?make(\[[0-9]+\])?|dh(_[a-z_]+)?)"
  pattern+=': warning:|^C(Make|Pack|Test)( [a-z]+)? warning'
  # Not the project's: sbuild's unsigned source; the loader that Debian 13's libc6:ARCH diverts.
  local ignored='dpkg-source: warning: extracting unsigned source package .*'
  ignored+='|dpkg-shlibdeps: warning: diversions involved - output may be incorrect'
  [[ -f $1 ]] || { echo "no build log $1"; return 1; }
  warnings=$(grep -aiE "$pattern" "$1" | grep -avxE "$ignored" || true)
  [[ -z $warnings ]] || { printf '%s\n' "$warnings" "the build in ${1##*/} warned"; return 1; }
}

# Runs a command that starts the program as the README's start command does, logged: at the end of
# its input it ends as its last entry does, with 1 and the menu's screen, and its build not warn.
starts_and_ends() {
  local log=$logs/$1 status=0 menu=tests/expected/menu.txt
  "${@:2}" </dev/null >"$log" 2>&1 || status=$?
  if ((status != 1)) || ! tail -c "$(wc -c <"$menu")" "$log" | cmp -s - "$menu"; then
    tail -n 40 "$log"
    echo "the program ended with $status, not on the menu's screen with 1"
    return 1
  fi
  no_warnings "$log" && echo "the program showed its menu and ended with 1"
}

# The root NAME@RELEASE, made at its first use: an overlay on the release's root, which nothing
# else changes, with /proc, terminals and /dev/shm of its own. Prints its path.
root_of() {
  local copy=$shared/copies/$1
  [[ -d $copy ]] || {
    mkdir -p "$copy/upper" "$copy/work" "$copy/root"
    mount -t overlay -o "lowerdir=$shared/${1#*@}-root,upperdir=$copy/upper,workdir=$copy/work" \
      overlay "$copy/root"
    mount -t proc proc "$copy/root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$copy/root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$copy/root/dev/shm"
  }
  echo "$copy/root"
}
# Runs a command as root in the clone in root NAME@RELEASE, with every core and nothing else of
# CI's environment, so that packages get dpkg's build flags alone; on runs a script of .ci/inside.
in_clone() {
  chroot "$(root_of "$1")" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" \
    CTEST_PARALLEL_LEVEL="$(nproc)" TMPDIR=/tmp bash -c 'cd /src && exec "$@"' bash "${@:2}"
}
on() { in_clone "$1" bash ".ci/inside/$2" "${@:3}"; }
# Runs the README's test command on RELEASE once, whichever part asks first, and prints its tests'
# names, which the run keeps in tests-RELEASE; what a failure shows goes to standard error.
native_tests() (
  exec {lock}>"$shared/tests-$1.lock" && flock "$lock"
  [[ -e $shared/tests-$1 ]] || { built "test-$1" on "test@$1" block.sh README.md test >&2 &&
    on "test@$1" same-tests.sh build >"$shared/tests-$1"; } && cat "$shared/tests-$1"
)

# In the run's namespace: the clone of HEAD, then the run's own /tmp, where what anything leaves
# (sbuild's build roots among it) goes with the run; then the releases' roots, side by side.
prepare() {
  git clone -q -u "git -c safe.directory='*' upload-pack" "$PWD" "$shared/src"
  cd "$shared/src" || return
  install -d -m 1777 "$shared/tmp" && mount --bind "$shared/tmp" /tmp
  mirror=${CI_MIRROR:-$(machine_mirror)}
  [[ -n $mirror ]] || { echo "found no Debian mirror in this machine's apt sources: set CI_MIRROR"; return 1; }
  echo "== making the roots (${releases[*]}, from $mirror)"
  side_by_side make_release "${releases[@]}"
}
# The mirror of this machine's release as apt reads its sources; of a "mirror+file:" list, as
# Debian's cloud images have, the first.
machine_mirror() {
  uri=$(apt-get indextargets --format "\$(REPO_URI)" \
    "Codename: $(. /etc/os-release && echo "$VERSION_CODENAME")" | head -n 1)
  [[ $uri != mirror+file:* ]] ||
    uri=$(awk '!/^#/ && NF { print $1; exit }' "$(realpath -m "${uri#mirror+file:}")")
  echo "${uri%/}"
}
# One mmdebstrap a release, whose dpkg syncs no file, as in Debian's container images, since every
# root is thrown away. sbuild's base is the root before git is added.
make_release() {
  local release=$1 root=$shared/$1-root until options='' hooks=(--dpkgopt=force-unsafe-io)
  local git="chroot \$1 apt-get install -qy --no-install-recommends ca-certificates git >/dev/null"
  /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" \
    "/tmp/InRelease-$release" >/dev/null
  until=$(sed -n 's/^Valid-Until: //p' "/tmp/InRelease-$release")
  if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
    touch "$shared/expired-$release" && options='[check-valid-until=no] '
    echo "== $release's lists on $mirror expired on $until: apt does not check that there"
  fi
  local base="tar --one-file-system --exclude='./dev/*' -C \$1 -czf $root.tar.gz ."
  [[ -z $bases ]] || hooks=(--customize-hook="$base")
  mmdebstrap --quiet --variant=apt "${hooks[@]}" --customize-hook="$git" "$release" "$root" \
    "deb $options$mirror $release main"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mknod -m 666 "$root/dev/fuse" c 10 229
  git clone -q "$shared/src" "$root/src"
}
