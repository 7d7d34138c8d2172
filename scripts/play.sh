#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game
# (scripts/play.sh --help lists them).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target mergeguard
exec build/mergeguard "$@"
