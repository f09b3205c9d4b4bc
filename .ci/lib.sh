# shellcheck shell=bash disable=SC2034,SC2154 # the driver sets the run's folders; the parts use the rest
# What the driver and the parts of CI share, sourced by .ci/run in the top folder. This machine
# brings only CI's own tools: everything tested runs in a fresh root of a release.
jobs=$(nproc)
export DEBIAN_FRONTEND=noninteractive
# A run's folder and builder; whatever bears these names while no run holds the lock, a killed
# run left.
folder_prefix=/var/tmp/scheibenhort-ci.
builder_prefix=scheibenhort-ci-

name_of() { basename "$1" .sh | sed 's/^[0-9]*-//'; }
# A part's first line says what it checks, its "# releases:" line the releases it runs on (in
# part_releases, the first in release), and a "# needs:" line what it needs beside their roots.
summary_of() { sed -n '1s/^# //p' "$1"; }
# The words of the files' lines "# KEY: WORD...", one a line, each once.
listed() { sed -n "s/^# $1: //p" "${@:2}" | tr ' ' '\n' | awk 'NF && !seen[$0]++'; }

# Removes every run's folder and builder, saying so where it finds any.
remove_runs() {
  local folders users user
  mapfile -t folders < <(compgen -G "$folder_prefix*")
  mapfile -t users < <(compgen -u "$builder_prefix")
  ((${#folders[@]} + ${#users[@]})) || return 0
  for user in "${users[@]}"; do userdel "$user"; done && rm -rf --one-file-system "${folders[@]}"
  echo "== removed $1: ${folders[*]} ${users[*]}"
}
# The processes of the run's PID namespace, whose link reads "pid:[inode]" (a pattern's brackets
# match any one character there), zombies aside.
run_processes() {
  [[ -z $namespace ]] || { find /proc/[0-9]*/ns/pid -maxdepth 0 -lname "${namespace//[][]/?}" \
    2>/dev/null || true; } | cut -d/ -f3
}
# Once the kernel has ended the run's namespace (a moment after its first process), removes what
# the run made, and fails naming anything of it that is left.
remove_run() {
  local tries left=() namespace
  namespace=$(cat "$shared/pid-namespace" 2>/dev/null || true)
  for ((tries = 0; tries < 50; tries++)); do [[ -n $(run_processes) ]] || break; sleep 0.2; done
  remove_runs "the run's folder and builder" >/dev/null
  [[ -z $(run_processes) ]] || left+=("processes $(run_processes | paste -sd' ')")
  ! grep -qF " $shared" /proc/self/mounts || left+=("mounts under $shared")
  [[ ! -e $shared ]] || left+=("the folder $shared")
  ! id "$builder" >/dev/null 2>&1 || left+=("the user $builder")
  ((${#left[@]} == 0)) || { echo "== the run left ${left[*]}"; return 1; }
}

# Runs "COMMAND... RELEASE" for each of the part's releases side by side, then shows what each
# printed, in order; fails if one failed.
side_by_side() {
  local release pids=() failed=0 i=0
  for release in "${part_releases[@]}"; do
    "$@" "$release" >"$logs/report-$1-$release" 2>&1 &
    pids+=("$!")
  done
  for release in "${part_releases[@]}"; do
    wait "${pids[i++]}" || failed=1
    echo "-- $release"
    cat "$logs/report-$1-$release"
  done
  return "$failed"
}

# Runs a command with its output in the run's log of that name; a failure shows what CTest said of
# each failed test, if anything, and the log's end. (A log with no failed test must not end the
# shell here, under errexit and pipefail, before its end is shown.)
logged() {
  local log=$logs/$1
  shift
  "$@" >"$log" 2>&1 || {
    grep -A40 -E '\*\*\*(Failed|Timeout|Exception)' "$log" | head -200 || true
    tail -n 80 "$log"
    return 1
  }
}
# The same for a build, whose log must also pass no_warnings.
built() { logged "$@" && no_warnings "$logs/$1"; }
# Fails on a warning of a compiler, the linker, make, CMake or dpkg's and debhelper's tools, of any
# case, in a build's log, showing it; not on others, since the log holds the installs before the
# build too. Builds have no warnings as errors, as Debian's have none, so that a newer compiler's
# warning does not stop a user's build. Left out, as not the project's: dpkg-source's when sbuild
# extracts the unsigned source, and dpkg-shlibdeps' in every cross build on Debian 13, whose libc6
# diverts its dynamic loader (for the merged /usr).
no_warnings() {
  local warnings pattern='^[^ :]+:[0-9]+(:[0-9]+)?: warning:|^g?make(\[[0-9]+\])?: warning:'
  pattern+='|^[^ ]*(cc1plus|g\+\+|gcc|c\+\+|clang\+*|ld|ld\.[a-z]+|collect2|lto-wrapper|ar|ranlib)(-[a-z0-9.]+)?: warning:'
  pattern+='|^C(Make|Pack|Test)( [a-z]+)? warning|^(dpkg-[a-z]+|dh(_[a-z_]+)?): warning:'
  local ignored='dpkg-source: warning: extracting unsigned source package .*'
  ignored+='|dpkg-shlibdeps: warning: diversions involved - output may be incorrect'
  warnings=$(grep -iE "$pattern" "$1" | grep -vxE "$ignored" || true)
  [[ -z $warnings ]] || { printf '%s\n' "$warnings"; echo "the build in $(basename "$1") warned"; return 1; }
}

# Runs a command that starts the program as the README's start command does, its output in the
# run's log of that name. At the end of its (empty) input the program ends as its last entry does,
# with status 1 and the menu's screen last; anything else fails, as does a warning of the build.
starts_and_ends() {
  local log=$logs/$1 status=0 menu=tests/expected/menu.txt
  shift
  "$@" </dev/null >"$log" 2>&1 || status=$?
  if ((status != 1)) || ! tail -c "$(wc -c <"$menu")" "$log" | cmp -s - "$menu"; then
    tail -n 40 "$log"
    echo "the program ended with $status, not on the menu's screen with 1"
    return 1
  fi
  no_warnings "$log"
  echo "the program showed its menu and ended with 1"
}

# The fresh root of a release, with a clone of HEAD at /src.
root_of() { echo "$shared/$1-root"; }
# Runs a command in the top folder of the release's clone, as root, in a clean environment with
# every core and nothing else of CI's own, so that packages are built with dpkg's flags alone.
in_clone() {
  chroot "$(root_of "$1")" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$jobs" \
    CTEST_PARALLEL_LEVEL="$jobs" TMPDIR=/tmp bash -c 'cd /src && exec "$@"' bash "${@:2}"
}
# Runs one of the scripts that the clone carries in .ci/inside.
on() { in_clone "$1" bash ".ci/inside/$2" "${@:3}"; }

# Makes what the parts need: CI's own tools here, a clone of HEAD and a fresh root of each release
# in $releases with its clone, side by side; where named, "bases" for sbuild and piuparts.
prepare() {
  # Clean roots (mmdebstrap, and mount, which a machine of priority "required" has); sbuild in its
  # unshare mode (uidmap, and iproute2, with which Debian 13's sbuild brings up the build's
  # loopback); piuparts. The roots get the rest, the releases' own tools among it.
  apt-get update >/dev/null
  logged install apt-get install -y --no-install-recommends mount mmdebstrap sbuild uidmap \
    iproute2 piuparts
  install -d -m 1777 "$shared/tmp" && mount --bind "$shared/tmp" /tmp
  export TMPDIR=/tmp
  mirror=${CI_MIRROR:-$(machine_mirror)}
  [[ -n $mirror ]] || { echo "found no Debian mirror in this machine's apt sources: set CI_MIRROR"; return 1; }
  echo "== making $* (${releases[*]}, from $mirror)"
  git clone -q "$PWD" "$shared/src"
  local part_releases=("${releases[@]}")
  side_by_side make_release "$@"
}
# The mirror of this machine's release in its apt sources as apt reads them; of a "mirror+file:"
# list (as Debian's cloud images name their mirror), the first.
machine_mirror() {
  local uri
  uri=$(apt-get indextargets --format "\$(REPO_URI)" \
    "Codename: $(. /etc/os-release && echo "$VERSION_CODENAME")" | head -n 1)
  if [[ $uri == mirror+file:* ]]; then
    uri=$(awk '!/^#/ && NF { print $1; exit }' "$(realpath -m "${uri#mirror+file:}")")
  fi
  echo "${uri%/}"
}
# One mmdebstrap a release: "make_release NEEDS... RELEASE". Where the release's lists on the
# mirror have expired (Valid-Until), as an unstable no longer updated has them, apt is told not to
# check that, and the run says so. The base is the root as made, before anything is added. The root
# then gets git, and no apt lists, as a fresh Debian has them; its clone; its own /proc, terminals
# and /dev/shm; mmdebstrap's device nodes and /dev/fuse for disorderfs, nothing of this machine's.
make_release() {
  local release=${*: -1} root until options=
  root=$(root_of "$release")
  /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" \
    "/tmp/InRelease-$release" >/dev/null
  until=$(sed -n 's/^Valid-Until: //p' "/tmp/InRelease-$release")
  if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
    touch "$shared/expired-$release" && options='[check-valid-until=no] '
    echo "== $release's lists on $mirror expired on $until: apt does not check that there"
  fi
  mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists "$release" "$root" \
    "deb $options$mirror $release main"
  if [[ " $* " == *' bases '* ]]; then tar --exclude='./dev/*' -C "$root" -czf "$shared/$release.tar.gz" .; fi
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mknod -m 666 "$root/dev/fuse" c 10 229
  mount -t proc proc "$root/proc"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  logged "root-$release" chroot "$root" apt-get install -y --no-install-recommends \
    ca-certificates git
  find "$root/var/lib/apt/lists" -maxdepth 1 -type f ! -name lock -delete
  git clone -q "$shared/src" "$root/src"
}
