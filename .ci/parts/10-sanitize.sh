# The guide's sanitize command: the whole suite built with clang++ under AddressSanitizer and UndefinedBehaviorSanitizer, on Debian 13.
# releases: trixie
built sanitize on "sanitize@$release" block.sh CONTRIBUTING.md sanitize
grep -E 'tests passed' "$logs/sanitize"
