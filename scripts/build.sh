#!/usr/bin/env bash
# Configures and builds the game and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARO_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
