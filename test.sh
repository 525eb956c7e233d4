#!/usr/bin/env bash
# Installs what is missing, builds the tests under the sanitizers and runs them. Arguments go to CTest: -R Audio
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
tools/install-packages.sh game tests
[[ -f build/test/build.ninja ]] || cmake --preset test
cmake --build --preset test
exec ctest --preset test --parallel "$(nproc)" "$@"
