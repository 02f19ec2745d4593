#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Builds only what
# playing needs: the program and its game folder, no tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
scripts/build.sh play
exec build/kelmaro
