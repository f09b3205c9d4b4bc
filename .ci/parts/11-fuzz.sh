# Each fuzzing target for 30 seconds on Debian 13, leaving nothing in TMPDIR.
# releases: trixie
# On Debian 13 alone: none of the code the targets fuzz calls the C library's readers (the menu
# reads its number its own way), so another release's C library would run the same code.
built fuzz on "$release" fuzz.sh 30
grep -E '^fuzz_' "$logs/fuzz"
