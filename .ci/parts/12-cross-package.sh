# The package cross-built for arm64 in Debian 13's root, as Debian cross-builds it (dpkg-buildpackage -a arm64 -Pcross,nocheck): an arm64 .deb whose program is AArch64 code.
# releases: trixie
# On 13 alone, as sbuild builds with each compiler; not by sbuild, whose cross resolver is ours.
built cross-package on "cross@$release" cross-package.sh arm64
grep ': its program is AArch64 code$' "$logs/cross-package" ||
  { tail -n 1 "$logs/cross-package"; exit 1; }
