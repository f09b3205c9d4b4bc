# Formatting: every C++ file as Debian 13's clang-format 19 lays it out (.clang-format), and CI's own scripts as its shellcheck reads them.
# releases: trixie
on "format@$release" format.sh
