#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Builds only what
# playing needs: the program and its game folder, no tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
# A first configure leaves the tests out (they need more packages and
# time); a build folder that scripts/test.sh has set up keeps them.
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DKELMARO_BUILD_TESTS=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
cmake --build build --target kelmaro --parallel "$(nproc)"
exec build/kelmaro
