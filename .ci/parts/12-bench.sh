# The guide's bench command: the benchmark builds and runs, on Debian 13.
# releases: trixie
# On Debian 13 alone: its figures are read by hand (bench/README.md), not checked here.
built bench on "bench@$release" block.sh CONTRIBUTING.md bench
tail -n 5 "$logs/bench"
