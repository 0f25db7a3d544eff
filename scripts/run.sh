#!/usr/bin/env bash
# Installs what is missing, builds the clock and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
# The clock alone: the tests and benchmarks need more packages (scripts/test.sh).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DVTCLOCK_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
exec build/vtclock
