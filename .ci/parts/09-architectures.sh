# shellcheck shell=bash disable=SC2154 # the driver and .ci/lib.sh set what parts share
# The README's commands for the other architectures: every unit and program test of the host build, by name, on each.
for target in s390x armhf arm64 i386; do
  started=$SECONDS
  logged "$target" on "$host_release" cross.sh "$target"
  echo "$target: $(grep -E 'tests passed' "$logs/$target"), $((SECONDS - started)) s"
done
