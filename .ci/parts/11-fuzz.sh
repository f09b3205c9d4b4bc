# Each fuzzing target for 30 seconds on Debian 13, leaving nothing in TMPDIR.
# releases: trixie
# On Debian 13 alone: the code the targets fuzz calls none of the C library's readers.
built fuzz on "fuzz@$release" fuzz.sh 30
grep -E '^fuzz_' "$logs/fuzz"
