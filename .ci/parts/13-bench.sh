# The guide's bench command: the benchmark builds and runs, on Debian 13.
# releases: trixie
built bench on "bench@$release" block.sh CONTRIBUTING.md bench
tail -n 5 "$logs/bench"
