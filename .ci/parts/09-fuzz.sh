# Each fuzzing target for 30 seconds on Debian 13, leaving nothing in /tmp.
# releases: trixie
built fuzz on "fuzz@$release" fuzz.sh 30
grep -E '^fuzz_' "$logs/fuzz"
