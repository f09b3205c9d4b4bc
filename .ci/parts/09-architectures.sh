# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's commands for the other architectures: every unit and program test of the native build, by name, on each, on Debian 13.
# needs: roots
# On Debian 13 alone: what differs here (byte order, the signedness of char, the width of clock_t)
# is the architecture's, and the readme part builds the same code with each release's compiler.
for target in s390x armhf arm64 i386; do
  started=$SECONDS
  logged "$target" on "$newest_stable" cross.sh "$target"
  echo "$target: $(grep -m1 -E 'tests passed' "$logs/$target"), $((SECONDS - started)) s"
done
