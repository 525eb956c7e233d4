#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    tools/install-packages.sh game
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target quorvex
) >&2
exec "$root/build/release/quorvex" "$@"
