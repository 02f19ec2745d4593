#!/usr/bin/env bash
# Remakes docs/kelmaro-game.png, the README's picture of a game in progress:
# builds the program and kelmaro_readme_shot into build/, then plays a few
# blocks in a fresh game folder inside Xvfb and saves the window.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kelmaro_readme_shot --parallel "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  tests/e2e/in-xvfb.sh 1024x768x24 build/tests/e2e/kelmaro_readme_shot "$PWD/docs/kelmaro-game.png"
