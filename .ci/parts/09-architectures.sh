# The README's commands for the other architectures: every unit and program test of the native build, by name, on each, on Debian 13.
# releases: trixie
# On Debian 13 alone: what differs here (byte order, the signedness of char, the width of clock_t)
# is the architecture's, and the readme part builds the same code with each release's compiler.
for target in s390x armhf arm64 i386; do
  started=$SECONDS
  built "$target" on "$release" block.sh README.md "$target"
  built "$target-tests" on "$release" same-tests.sh "build-$target"
  echo "$target: $(grep -m1 -E 'tests passed' "$logs/$target"), $((SECONDS - started)) s; $(tail -n 1 "$logs/$target-tests")"
done
