#!/usr/bin/env bash
# Remakes docs/screenshots/, the pictures that the AppStream metainfo shows in
# software centres: builds the program and kelmaro_store_shots into build/,
# then plays a few blocks in a fresh game folder inside Xvfb, with the default
# settings, and saves the main window, the settings dialog and the highscore
# table. Needs what scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kelmaro_store_shots --parallel "$(nproc)"
mkdir -p docs/screenshots
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANGUAGE= LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1024x768x24" build/tests/e2e/kelmaro_store_shots "$PWD/docs/screenshots"
