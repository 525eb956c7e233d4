#!/usr/bin/env bash
# Builds the optimised game and measures it against its goals, on a display of its own. It takes about three minutes,
# and wants a quiet machine. Name parts to run only those: start still board play bank
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
{
    tools/install-packages.sh game tests
    cmake --preset release -DQUORVEX_TESTS=ON
    cmake --build --preset release --target benchmark
} >&2
exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24 -noreset" build/release/tools/benchmark/benchmark "$@"
