# Formatting: every C++ file as Debian 13's clang-format 19 lays it out (.clang-format), and CI's own scripts as its shellcheck reads them.
# releases: trixie
# One release's tools, named, so that the verdict is the same on every machine.
on "$release" format.sh
