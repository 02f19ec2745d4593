#!/usr/bin/env bash
# Configures and builds the game and its tests into build/.
# KELMARO_WERROR=ON in the environment turns compiler warnings into errors (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARO_BUILD_TESTS=ON -DKELMARO_WERROR="${KELMARO_WERROR:-OFF}" >/dev/null
cmake --build build --parallel "$(nproc)"
