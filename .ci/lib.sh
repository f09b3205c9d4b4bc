# shellcheck shell=bash disable=SC2034,SC2154 # the driver sets the run's folders; the parts use the rest
# What the parts of CI share: the run's folders, its logs and cleanups, its stages, the roots of the
# Debian releases it tests and the commands that run there. Sourced by .ci/run, in the top folder.
# This machine's release only brings CI's own tools: everything tested runs in a fresh root.
jobs=$(nproc)
arch=$(dpkg --print-architecture)
# Debian 12, 13 and unstable, in which Debian builds every upload. A part that finds nothing that
# differs between releases runs on the newest stable one alone.
releases=(bookworm trixie unstable)
stable_releases=(bookworm trixie)
newest_stable=trixie
# The mirror this machine's apt uses: its first source that is not the security archive.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources} 2>/dev/null |
  awk '$1 == "deb" || $1 == "URIs:" { for (i = 2; i <= NF; i++)
    if ($i ~ /^[a-z+]+:\/\// && $i !~ /security/) { print $i; exit } }' || true)
[[ -n $mirror ]] || { echo "found no Debian mirror in this machine's apt sources" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive
# The unprivileged builder, of this run alone: sbuild's and autopkgtest's unshare modes run as an
# ordinary user with subordinate ids, which useradd gives every user that is not a system user.
builder=scheibenhort-ci-$$

# The run goes in stages: making what the parts need, then each part, in a process group of its
# own with no standard input. However it ends, everything it started is ended first (ended_all),
# then its cleanups run, last made first: those that on_end records while the parts' needs are
# made at the run's end. Its status is left in stage_status: on the left of ||, it loses errexit.
stage() {
  set -m
  ("$@") </dev/null &
  stage_group=$! stage_status=0
  set +m
  wait "$stage_group" || stage_status=$?
  ended_all
  clean_up "$shared/cleanups-part"
}
on_end() { printf '%s\0' "$1" >>"$cleanups"; }
clean_up() {
  local list=() i
  [[ -f $1 ]] || return 0
  mapfile -d '' -t list <"$1"
  for ((i = ${#list[@]} - 1; i >= 0; i--)); do
    eval "${list[$i]}" || true
  done
  rm -f "$1"
}
# What the run started and still runs: its stage's process group, what runs in its roots and as its
# builder (sbuild and autopkgtest start sessions of their own); not the zombie of an ended stage.
run_processes() {
  local process pids
  pids=$({ [[ -z ${stage_group-} ]] || pgrep -g "$stage_group"; pgrep -u "$builder" 2>/dev/null
    for process in /proc/[0-9]*; do
      [[ $(readlink "$process/root" 2>/dev/null) != "$shared"/* ]] || echo "${process#/proc/}"
    done; } | paste -sd,)
  [[ -z $pids ]] || ps -o pid=,stat= -p "$pids" | awk '$2 !~ /^Z/ { print $1 }' || true
}
# Asks all of it to end (sbuild then removes its build root), and kills what has not within 10 s.
ended_all() {
  local signal tries pids
  for signal in TERM KILL; do
    for ((tries = 0; tries < 50; tries++)); do
      pids=$(run_processes)
      [[ -n $pids ]] || return 0
      # shellcheck disable=SC2086 # one process id a word
      [[ $tries != 0 && $signal == TERM ]] || kill -"$signal" $pids 2>/dev/null || true
      sleep 0.2
    done
  done
  echo "these processes of the run did not end: $(run_processes | tr '\n' ' ')"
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

# Runs the README's start command, or a command that starts the program as it does, with its
# output in the run's log of that name. At the end of its (empty) input the program ends as its
# last entry does, with status 1; any other status fails, showing the log's end.
starts_and_ends() {
  local log=$logs/$1 status=0
  shift
  "$@" </dev/null >"$log" 2>&1 || status=$?
  if ((status != 1)); then
    tail -n 40 "$log"
    echo "the program ended with $status"
    return 1
  fi
}

# Prints the code block of a document whose info string is "sh NAME".
block() { bash .ci/inside/block.sh --print "$1" "$2"; }

# The fresh root of a release, with a clone of HEAD at /src.
root_of() { echo "$shared/$1-root"; }
# Runs a command in the top folder of the release's clone, as root, in a clean environment. Builds
# treat warnings as errors (CXXFLAGS, which CMake reads when it first configures a build folder).
in_clone() {
  local root
  root=$(root_of "$1")
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$jobs" \
    CXXFLAGS=-Werror TMPDIR=/tmp bash -c 'cd /src && exec "$@"' bash "$@"
}
# Runs one of the scripts that the clone carries in .ci/inside.
on() { in_clone "$1" bash ".ci/inside/$2" "${@:3}"; }

as_builder() {
  runuser -u "$builder" -- env -i HOME="$shared/home" TMPDIR="$shared/tmp" LANG=C.UTF-8 \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Makes what the parts need, in order: "install" (CI's own tools here), "clone" (of HEAD), "roots"
# (a fresh root of each release, with its clone), "bases" (a base root of each release for sbuild,
# piuparts and autopkgtest) and "builder"; the roots and the bases side by side.
prepare() {
  local need failed=() log
  for need in install clone roots bases builder; do
    if [[ " $* " == *" $need "* ]]; then "prepare_$need"; fi
  done
  for need in "${!making[@]}"; do
    wait "${making[$need]}" || failed+=("$need")
  done
  for log in "${failed[@]}"; do tail -n 20 "$logs/$log"; echo "mmdebstrap failed: $log"; done
  ((${#failed[@]} == 0)) || return 1
  if [[ " $* " == *' roots '* ]]; then mount_roots; fi
}
declare -A making=()
# The mirror's unstable says that its lists expired on 6 November 2026 (Valid-Until), which apt and
# piuparts would refuse: for unstable alone, they are told not to check that.
lists_expired() { [[ $1 == unstable ]]; }
# Where apt finds a release.
source_of() {
  local options=
  lists_expired "$1" && options='[check-valid-until=no] '
  echo "deb $options$mirror $1 main"
}
mmdebstrap_of() {
  mmdebstrap --quiet "${@:3}" "$1" "$2" "$(source_of "$1")" >"$logs/$(basename "$2")" 2>&1
}

prepare_install() {
  # Clean roots (mmdebstrap); sbuild in its unshare mode (uidmap, and iproute2, with which Debian
  # 13's sbuild brings up the build's loopback); piuparts; autopkgtest. The roots get the rest:
  # the releases' own lintian, blhc, clang and reprotest, and what the documents install.
  apt-get update >/dev/null
  logged install apt-get install -y --no-install-recommends mmdebstrap sbuild uidmap iproute2 \
    piuparts autopkgtest
}

prepare_clone() { git clone -q "$PWD" "$shared/src"; }

prepare_roots() {
  local release
  for release in "${releases[@]}"; do
    mmdebstrap_of "$release" "$(root_of "$release")" --variant=apt --include=ca-certificates,git &
    making[$release-root]=$!
  done
}
# Each root gets its own /proc, pseudo-terminals and /dev/shm, and the device nodes that mmdebstrap
# made it, and /dev/fuse for reprotest's disorderfs: nothing of this machine's /dev.
mount_roots() {
  local release root
  for release in "${releases[@]}"; do
    root=$(root_of "$release")
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mknod -m 666 "$root/dev/fuse" c 10 229
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    on_end "umount '$root/proc' '$root/dev/pts' '$root/dev/shm'"
    git clone -q "$shared/src" "$root/src"
  done
}

# As Debian's build machines have them (build-essential only), keeping apt's lists, without which
# autopkgtest cannot install its own helpers.
prepare_bases() {
  local release
  for release in "${releases[@]}"; do
    mmdebstrap_of "$release" "$shared/$release.tar.gz" --variant=buildd --skip=cleanup/apt/lists &
    making[$release.tar.gz]=$!
  done
}

prepare_builder() {
  useradd --home-dir "$shared/home" --shell /bin/bash "$builder"
  # Its processes have ended before (ended_all). A build root that sbuild had no time to remove
  # lies in /tmp, owned by the first of the builder's subordinate ids.
  local first_id
  first_id=$(awk -F: -v user="$builder" '$1 == user { print $2 }' /etc/subuid)
  on_end "userdel '$builder'
    find /tmp -maxdepth 1 -name 'tmp.sbuild.*' -uid '$first_id' -exec rm -rf --one-file-system {} +"
  install -d -o "$builder" "$shared/home" "$shared/tmp"
  [[ -n $first_id ]] || { echo "useradd gave $builder no subordinate ids (/etc/subuid)"; return 1; }
}
