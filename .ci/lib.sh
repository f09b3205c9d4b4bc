# shellcheck shell=bash disable=SC2034,SC2154 # the driver sets the run's folders; the parts use the rest
# What the driver and the parts of CI share, sourced by .ci/run in the top folder.
export DEBIAN_FRONTEND=noninteractive TMPDIR=/tmp
# A checkout that another user owns, as a CI service's may be, is read and cloned all the same.
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*'
# Whatever bears these names while no run holds the lock, a killed run left.
folder_prefix=/var/tmp/scheibenhort-ci. builder_prefix=scheibenhort-ci-

name_of() { basename "$1" .sh | sed 's/^[0-9]*-//'; }
# A part's first line says what it checks; listed gives the words of the files' "# KEY: WORD...".
summary_of() { sed -n '1s/^# //p' "$1"; }
listed() { sed -n "s/^# $1: //p" "${@:2}" | tr ' ' '\n' | awk 'NF && !seen[$0]++'; }
# Runs a part in the background, where errexit holds though its status is tested; its copies go.
run_part() {
  local started=$SECONDS part_releases release status=passed copies=$shared/copies/${1##*/}
  echo "== $(name_of "$1"): $(summary_of "$1")"
  mapfile -t part_releases < <(listed releases "$1") && release=${part_releases[0]}
  # shellcheck source=/dev/null
  (source "$1") & wait $! || status=failed
  { umount -R "$copies"/*/root; rm -rf --one-file-system "$copies"; } 2>/dev/null || true
  echo "== $(name_of "$1") $status in $((SECONDS - started)) s" && [[ $status == passed ]]
}

# Removes every run's folder and builder; says "removed" once they are gone, and fails otherwise.
remove_runs() {
  local folders users user
  mapfile -t folders < <(compgen -G "$folder_prefix*")
  mapfile -t users < <(compgen -u "$builder_prefix")
  ((${#folders[@]} + ${#users[@]})) || return 0
  for user in "${users[@]}"; do userdel "$user" || return; done
  rm -rf --one-file-system "${folders[@]}" && echo "== removed $1: ${folders[*]} ${users[*]}"
}
# Once the run's namespace has ended, removes what the run made, and fails naming what is left.
remove_run() {
  local left=(); remove_runs "the run's folder and builder" || true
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
    wait "${pids[i++]}" || failed=1; echo "-- $word" && cat "$logs/report-$1-$word"; done
  return "$failed"
}
# "once KEY COMMAND..." runs it once a run, for whichever part asks first; a failure stays one.
once() (
  exec {lock}>"$shared/$1.lock" && flock "$lock"
  [[ ! -e $shared/$1.failed ]] || { echo "$1 failed, above" >&2; exit 1; }
  [[ -e $shared/$1.done ]] || { "${@:2}" && touch "$shared/$1.done"; } ||
    { touch "$shared/$1.failed"; exit 1; }
)

# Runs a command into the run's log of that name; a failure shows CTest's failures and the end.
logged() {
  "${@:2}" >"$logs/$1" 2>&1 && return
  grep -aA40 -E '\*\*\*(Failed|Timeout|Exception)' "$logs/$1" | head -200 || true
  tail -n 80 "$logs/$1" && return 1
}
# The same for a build, whose log must also pass no_warnings.
built() { logged "$@" && no_warnings "$logs/$1"; }
# Fails on a missing or unreadable log, and on a warning of a compiler, binutils, the assembler,
# make, ninja, CMake, dpkg's or debhelper's tools, also behind progress ("[ 40%] "), showing it.
no_warnings() {
  local warnings tools='cc1plus|g\+\+|gcc|c\+\+|clang\+*|ld|ld\.[a-z]+|collect2|lto1|lto-wrapper|ar'
  tools+='|ranlib|strip|objcopy|readelf|ninja'
  local pattern='^(\[ *[0-9/%]+\] )?([^ :]+:[0-9]+(:[0-9]+)?|\{standard input\}:[0-9]+'
  pattern+="|[^ :]+:\\([^)]*\\)|<(command-line|built-in)>|dpkg-[a-z]+|[^ ]*($tools)(-[a-z0-9.]+)?"
  pattern+='(: [^ ]+)?|g?make(\[[0-9]+\])?|dh(_[a-z_]+)?): warning:'
  pattern+='|^C(Make|Pack|Test)( [a-z]+)? warning'
  # Not the project's: sbuild's unsigned source; the loader that Debian 13's libc6:ARCH diverts.
  local ignored='dpkg-source: warning: extracting unsigned source package .*'
  ignored+='|dpkg-shlibdeps: warning: diversions involved - output may be incorrect'
  [[ -f $1 ]] || { echo "no build log $1"; return 1; }
  warnings=$(grep -aiE "$pattern" "$1") || (($? == 1)) || { echo "could not search $1"; return 1; }
  warnings=$(grep -avxE "$ignored" <<<"$warnings" || true)
  [[ -z $warnings ]] || { printf '%s\n' "$warnings" "the build in ${1##*/} warned"; return 1; }
}

# Runs and logs a start command: without input the program must end with 1 on the menu's screen.
starts_and_ends() {
  local log=$logs/$1 status=0 menu=tests/expected/menu.txt
  "${@:2}" </dev/null >"$log" 2>&1 || status=$?
  { ((status == 1)) && tail -c "$(wc -c <"$menu")" "$log" | cmp -s - "$menu"; } ||
    { tail -n 40 "$log"; echo "the program ended with $status, not on the menu's screen with 1"
      return 1; }
  no_warnings "$log" && echo "the program showed its menu and ended with 1"
}

# The root NAME@RELEASE (NAME@RELEASE-base: without git and the clone) made at its first use, an
# overlay on the release's root with /proc, terminals and /dev/shm of its own; prints its path.
root_of() {
  local copy=$copies/$1
  [[ -d $copy ]] || { mkdir -p "$copy/upper" "$copy/work" "$copy/root" &&
    mount -t overlay -o "lowerdir=$shared/${1#*@},upperdir=$copy/upper,workdir=$copy/work" \
      overlay "$copy/root" && mount -t proc proc "$copy/root/proc" &&
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$copy/root/dev/pts" &&
    mount -t tmpfs -o mode=1777 shm "$copy/root/dev/shm"; } ||
    { umount -R "$copy/root" 2>/dev/null; rm -rf "$copy"; echo "cannot make $1" >&2; return 1; }
  echo "$copy/root"
}
# "on NAME@RELEASE SCRIPT ARGUMENT..." runs a script of .ci/inside as root in /src of that root,
# in a fresh root login's environment with nothing of CI's: packages get dpkg's build flags alone.
on() {
  local root && root=$(root_of "$1") || return
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    bash -c 'cd /src && exec bash .ci/inside/"$@"' bash "${@:2}"
}
# Runs the README's test command on RELEASE once and prints its tests' names; failures to stderr.
native_tests() { once "tests-$1" test_names "$1" && cat "$shared/tests-$1"; }
test_names() {
  built "test-$1" on "test@$1" block.sh README.md test >&2 &&
    on "test@$1" same-tests.sh build >"$shared/tests-$1"
}
# Makes root NAME@RELEASE-base with /src the tarball that the guide's block made, once a run.
from_tarball() {
  local root release=${1#*@}
  once tarball make_tarball "${release%-base}" && root=$(root_of "$1") && mkdir "$root/src" &&
    tar -xzf "$shared/tarball.tar.gz" -C "$root/src" --strip-components=1
}
make_tarball() {
  logged tarball on "tarball@$1" block.sh CONTRIBUTING.md tarball &&
    cp "$(root_of "tarball@$1")"/scheibenhort-*.tar.gz "$shared/tarball.tar.gz"
}

# The clone of HEAD, then the run's own /tmp (sbuild's roots go there), then the releases' roots.
prepare() {
  git clone -q -u "git -c safe.directory='*' upload-pack" "$PWD" "$shared/src"
  cd "$shared/src" && install -d -m 1777 "$shared/tmp" && mount --bind "$shared/tmp" /tmp
  mirror=${CI_MIRROR:-$(machine_mirror)}
  [[ -n $mirror ]] || { echo "found no Debian mirror in this machine's apt sources: set CI_MIRROR"; return 1; }
  echo "== making the roots (${releases[*]}, from $mirror)"
  side_by_side make_release "${releases[@]}" && echo "== made the roots in $SECONDS s"
}
# This machine's mirror as apt reads it; of a "mirror+file:" list (cloud images'), the first.
machine_mirror() {
  uri=$(apt-get indextargets --format "\$(REPO_URI)" \
    "Codename: $(. /etc/os-release && echo "$VERSION_CODENAME")" | head -n 1)
  [[ $uri != mirror+file:* ]] ||
    uri=$(awk '!/^#/ && NF { print $1; exit }' "$(realpath -m "${uri#mirror+file:}")")
  echo "${uri%/}"
}
# Two roots a release, whose dpkg syncs no file as in Debian's container images: RELEASE with git
# and the clone, RELEASE-base as a fresh machine has it, of which sbuild and piuparts get a tarball.
make_release() {
  local release=$1 root=$shared/$1 until options='' first
  local git="chroot \$1 apt-get install -qy --no-install-recommends ca-certificates git >/dev/null"
  /usr/lib/apt/apt-helper download-file "$mirror/dists/$1/InRelease" "/tmp/$1" >/dev/null
  until=$(sed -n 's/^Valid-Until: //p' "/tmp/$1")
  if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
    touch "$shared/expired-$release" && options='[check-valid-until=no] '
    echo "== $release's lists on $mirror expired on $until: apt does not check that there"
  fi
  set -- --quiet --variant=apt --dpkgopt=force-unsafe-io "$release"
  mmdebstrap "$@" --customize-hook="$git" "$root" "deb $options$mirror $release main" & first=$!
  mmdebstrap "$@" "$root-base" "deb $options$mirror $release main" && wait "$first" || return
  [[ -z $bases ]] || tar --one-file-system --exclude='./dev/*' -C "$root-base" -czf "$root.tar.gz" .
  for root in "$root" "$root-base"; do
    cp /etc/resolv.conf "$root/etc/" && mknod -m 666 "$root/dev/fuse" c 10 229 || return; done
  git clone -q "$shared/src" "$shared/$release/src"
}
