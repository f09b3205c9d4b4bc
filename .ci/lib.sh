# shellcheck shell=bash disable=SC2034,SC2154 # the driver sets the run's folders; the parts use the rest
# What the parts of CI share: the run's folders, its logs and cleanups, the roots of the two
# Debian releases and the commands that run there. Sourced by .ci/run, in the top folder.
jobs=$(nproc)
arch=$(dpkg --print-architecture)
mirror=http://deb.debian.org/debian
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
case $host_release in
  bookworm) other_release=trixie ;;
  trixie) other_release=bookworm ;;
  *) echo "CI runs on Debian 12 or 13, not on '$host_release'" >&2; exit 1 ;;
esac
# Debian's next releases are built in unstable, as Debian builds every upload.
stable_releases=("$host_release" "$other_release")
guests=("$other_release" unstable)
releases=("$host_release" "${guests[@]}")
export DEBIAN_FRONTEND=noninteractive

# What a part makes outside the clones (roots and their mounts, a user, changed permissions) is
# undone however it ends, last made first: each part runs in a shell of its own, with cleanups of
# its own, and the driver's are undone at its end.
cleanups=()
clean_up() {
  # What the shell still runs in the background (a root being made, say) is stopped first.
  local running
  running=$(jobs -p)
  if [[ -n $running ]]; then
    # shellcheck disable=SC2086 # one process id a word
    kill $running 2>/dev/null || true
    wait || true
  fi
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do
    eval "${cleanups[$i]}" || true
  done
}

# Runs a command with its output in the run's log of that name; a failure shows what CTest said of
# each failed test, if anything, and the log's end. (A log with no failed test must not end the
# shell here, under errexit and pipefail, before its end is shown.)
logged() {
  local log=$logs/$1
  shift
  "$@" >"$log" 2>&1 || {
    grep -A40 -E '\*\*\*(Failed|Timeout|Exception)' "$log" | head -200 || true
    tail -80 "$log"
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
    tail -40 "$log"
    echo "the program ended with $status"
    return 1
  fi
}

# Prints the code block of a document whose info string is "sh NAME".
block() { bash .ci/inside/block.sh --print "$1" "$2"; }

# The fresh root of a release other than this machine's.
root_of() { echo "$shared/$1-root"; }
# A folder beside the release's clone, as that release's commands see it: the host's clone lies
# in $shared/host, and another release's at /src in its root.
beside_clone() {
  if [[ $1 == "$host_release" ]]; then echo "$shared/host/$2"; else echo "/$2"; fi
}
# The same folder, as this machine sees it: another release's lies in that release's root.
beside_clone_here() {
  local root=
  [[ $1 == "$host_release" ]] || root=$(root_of "$1")
  echo "$root$(beside_clone "$1" "$2")"
}
# Runs a command in the top folder of the release's clone, as root, in the same clean environment
# on every release: the host's through env -i, another's in its root. Builds treat warnings as
# errors (CXXFLAGS, which CMake reads when it first configures a build folder).
in_clone() {
  local release=$1
  shift
  local environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$jobs"
    CXXFLAGS=-Werror)
  if [[ $release == "$host_release" ]]; then
    (cd "$shared/host/src" && env -i "${environment[@]}" TMPDIR="$shared/host/tmp" "$@")
  else
    chroot "$(root_of "$release")" /usr/bin/env -i "${environment[@]}" TMPDIR=/tmp \
      bash -c 'cd /src && exec "$@"' bash "$@"
  fi
}
# Runs one of the scripts that the clone carries in .ci/inside.
on() {
  local release=$1 script=$2
  shift 2
  in_clone "$release" bash ".ci/inside/$script" "$@"
}

# The unprivileged builder: sbuild's and autopkgtest's unshare modes run as an ordinary user with
# ranges of subordinate ids, which useradd gives every user that is not a system user.
builder=scheibenhort-ci
as_builder() {
  runuser -u "$builder" -- env -i HOME="$shared/home" TMPDIR="$shared/tmp" LANG=C.UTF-8 \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Makes what the parts need: "install" (CI's own tools on this machine), "clone" (the host's clone
# of HEAD), "roots" (a fresh root of each other release, with its clone), "bases" (a base root of
# each release for sbuild, piuparts and autopkgtest) and "builder".
prepare() {
  local need
  # The roots take the longest to make, and are made side by side.
  if [[ " $* " == *' bases '* ]]; then
    start_bases
  fi
  for need in "$@"; do
    "prepare_${need//-/_}"
  done
}

# The mirror's unstable says that its lists expired on 6 November 2026 (Valid-Until), which apt and
# piuparts would refuse: for unstable alone, they are told not to check that.
lists_expired() { [[ $1 == unstable ]]; }
# Where apt finds a release.
source_of() {
  if lists_expired "$1"; then
    echo "deb [check-valid-until=no] $mirror $1 main"
  else
    echo "deb $mirror $1 main"
  fi
}

prepare_install() {
  # Clean roots (mmdebstrap), sbuild in its unshare mode (uidmap, and iproute2, with which Debian
  # 13's sbuild brings up the build's loopback), lintian, blhc, hardening-check (devscripts),
  # piuparts, autopkgtest, reprotest (with disorderfs, faketime and sudo for its variations) and
  # diffoscope; clang for the sanitizer pass and clang-format. The documents' own commands install
  # the rest.
  local packages=(git clang clang-format dpkg-dev build-essential mmdebstrap sbuild uidmap iproute2
    lintian blhc devscripts piuparts autopkgtest reprotest disorderfs faketime sudo shellcheck
    diffoscope-minimal) missing=() package
  for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != *'ok installed' ]]; then
      missing+=("$package")
    fi
  done
  apt-get update >/dev/null
  if ((${#missing[@]})); then
    logged install apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

prepare_clone() {
  git clone -q "$PWD" "$shared/host/src"
  # Any user may enter it: apt reads the built package beside it as a user of its own.
  install -d -m 1777 "$shared/host/tmp"
}

prepare_roots() {
  local release pids=() pid
  for release in "${guests[@]}"; do
    mmdebstrap --quiet --variant=apt --include=ca-certificates,git "$release" "$(root_of "$release")" \
      "$(source_of "$release")" >"$logs/root-$release" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || { tail -20 "$logs"/root-*; return 1; }
  done
  for release in "${guests[@]}"; do
    local root
    root=$(root_of "$release")
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    cleanups+=("umount '$root/proc'")
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    cleanups+=("umount -R '$root/dev'")
    git clone -q "$PWD" "$root/src"
  done
}

# As Debian's build machines have them (build-essential only), keeping apt's lists, without which
# autopkgtest cannot install its own helpers.
bases=()
start_bases() {
  local release
  for release in "${releases[@]}"; do
    mmdebstrap --quiet --variant=buildd --skip=cleanup/apt/lists "$release" \
      "$shared/$release.tar.gz" "$(source_of "$release")" >"$logs/base-$release" 2>&1 &
    bases+=($!)
  done
}
prepare_bases() {
  local pid
  for pid in "${bases[@]}"; do
    wait "$pid" || { tail -20 "$logs"/base-*; return 1; }
  done
}

# Builds the package with sbuild as the builder, from a clone of its own in WORK, in a root unpacked
# from the base of RELEASE: "sbuild_in WORK RELEASE LOG [OPTION...]". What it builds lands in WORK.
# sbuild makes the source package from the clone and builds it with nothing but build-essential
# and the Build-Depends installed. The distribution is the changelog's, for lintian's sake. blhc
# pairs CMake's progress lines with the compiles they announce within as many lines as the log's
# DEB_BUILD_OPTIONS give jobs, so the jobs are named there. sbuild's own lintian, piuparts and
# autopkgtest runs are left out: its lintian is this machine's, not the release's; its piuparts
# needs sudo; and its autopkgtest run takes a skipped test for passed and fails the build on a
# failed one only where a setting asks for it, which Debian 12's sbuild has no option for. The
# sbuild part runs each as the release has it.
sbuild_in() {
  local work=$1 release=$2 log=$3
  shift 3
  mkdir "$work"
  git clone -q "$shared/host/src" "$work/scheibenhort"
  chown -R "$builder:" "$work"
  (cd "$work/scheibenhort" && logged "$log" as_builder DEB_BUILD_OPTIONS="parallel=$jobs" \
    sbuild --chroot-mode=unshare --chroot="$shared/$release.tar.gz" --dist=unstable \
    --no-clean-source --nolog --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$@")
}

prepare_builder() {
  if id "$builder" >/dev/null 2>&1; then
    userdel "$builder"  # left by a run that was killed
  fi
  useradd --home-dir "$shared/home" --shell /bin/bash "$builder"
  # Nothing the builder started outlives the run: what still runs is asked to end, as sbuild then
  # removes its build root, and is killed if it has not within seconds. A build root that sbuild
  # had no time to remove lies in /tmp, owned by the first of the builder's subordinate ids.
  local first_id
  first_id=$(awk -F: -v user="$builder" '$1 == user { print $2 }' /etc/subuid)
  cleanups+=("pkill -u '$builder' && sleep 5; pkill -KILL -u '$builder'; sleep 1; userdel '$builder'
    find /tmp -maxdepth 1 -name 'tmp.sbuild.*' -uid '$first_id' -exec rm -rf --one-file-system {} +")
  install -d -o "$builder" "$shared/home" "$shared/tmp"
  grep -q "^$builder:" /etc/subuid ||
    { echo "useradd gave $builder no subordinate ids (/etc/subuid)"; return 1; }
}
