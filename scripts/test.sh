#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main
# build's, then the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/sanitize), and the tests that run threads
# under ThreadSanitizer (build/tsan); the main build builds both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
ctest --test-dir sanitize --output-on-failure --timeout 600 -j "$(nproc)"
# Left out, with a note at configure time, where the compiler has no
# ThreadSanitizer runtime (never in CI, where that is an error).
[ ! -d tsan ] || ctest --test-dir tsan --output-on-failure --timeout 600 -j "$(nproc)"
