#!/usr/bin/env bash
# Runs the README's command for another architecture, and checks that its build has every unit
# and program test of the host build: "cross.sh ARCHITECTURE".
set -euo pipefail
bash .ci/inside/block.sh README.md "$1"
bash .ci/inside/same-tests.sh "build-$1"
