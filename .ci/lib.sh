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
releases=("$host_release" "$other_release")
export DEBIAN_FRONTEND=noninteractive

# What a part makes outside the clones (roots and their mounts, a user, changed permissions) is
# undone however it ends, last made first: each part runs in a shell of its own, with cleanups of
# its own, and the driver's are undone at its end.
cleanups=()
clean_up() {
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do
    eval "${cleanups[$i]}" || true
  done
}

# Runs a command with its output in the run's log of that name; a failure shows the log's end.
logged() {
  local log=$logs/$1
  shift
  "$@" >"$log" 2>&1 || { tail -80 "$log"; return 1; }
}

# Prints the code block of a document whose info string is "sh NAME".
block() { bash .ci/inside/block.sh --print "$1" "$2"; }

# The clone of HEAD that each release's parts work in, as the host sees its top folder; inside,
# the host's clone lies at the same path, and the other release's at /src.
clone_of() {
  if [[ $1 == "$host_release" ]]; then echo "$shared/host/src"; else echo "$other_root/src"; fi
}
# A folder beside the release's clone, as that release's commands see it.
beside_clone() {
  if [[ $1 == "$host_release" ]]; then echo "$shared/host/$2"; else echo "/$2"; fi
}
# Runs a command in the top folder of the release's clone, as root, in the same clean environment
# on either release: the host's through env -i, the other's in its root. Builds treat warnings as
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
    chroot "$other_root" /usr/bin/env -i "${environment[@]}" TMPDIR=/tmp \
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
# of HEAD), "other-root" (a fresh root of the other release, with its clone), "bases" (a base
# root of each release for sbuild, piuparts and autopkgtest) and "builder".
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

prepare_other_root() {
  other_root=$shared/$other_release-root
  logged "root-$other_release" mmdebstrap --quiet --variant=apt --include=ca-certificates,git \
    "$other_release" "$other_root" "$mirror"
  cp /etc/resolv.conf "$other_root/etc/resolv.conf"
  mount -t proc proc "$other_root/proc"
  cleanups+=("umount '$other_root/proc'")
  mount --rbind /dev "$other_root/dev"
  mount --make-rslave "$other_root/dev"
  cleanups+=("umount -R '$other_root/dev'")
  git clone -q "$PWD" "$other_root/src"
}

# As Debian's build machines have them (build-essential only), keeping apt's lists, without which
# autopkgtest cannot install its own helpers.
bases=()
start_bases() {
  local release
  for release in "${releases[@]}"; do
    mmdebstrap --quiet --variant=buildd --skip=cleanup/apt/lists "$release" \
      "$shared/$release.tar.gz" "$mirror" >"$logs/base-$release" 2>&1 &
    bases+=($!)
  done
}
prepare_bases() {
  local pid
  for pid in "${bases[@]}"; do
    wait "$pid" || { tail -20 "$logs"/base-*; return 1; }
  done
}

prepare_builder() {
  if id "$builder" >/dev/null 2>&1; then
    userdel "$builder"  # left by a run that was killed
  fi
  useradd --home-dir "$shared/home" --shell /bin/bash "$builder"
  # Nothing the builder started outlives the run.
  cleanups+=("pkill -KILL -u '$builder'; sleep 1; userdel '$builder'")
  install -d -o "$builder" "$shared/home" "$shared/tmp"
  grep -q "^$builder:" /etc/subuid ||
    { echo "useradd gave $builder no subordinate ids (/etc/subuid)"; return 1; }
}
