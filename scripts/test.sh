#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main
# build's, then the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/sanitize), and the tests that run threads
# under ThreadSanitizer (build/tsan); the main build builds both.
#
#   scripts/test.sh                        every test
#   scripts/test.sh --no-sanitized-builds  every test of the main build, without building the
#                                          sanitized, ThreadSanitizer and fuzz copies: no
#                                          sanitized runs and no fuzz sessions (CI does this on
#                                          Debian 12 only)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"" | --no-sanitized-builds) ;;
*)
  echo "usage: $0 [--no-sanitized-builds]" >&2
  exit 2
  ;;
esac
scripts/install-deps.sh
scripts/build.sh "$@"
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
if [ "${1:-}" != --no-sanitized-builds ]; then
  ctest --test-dir sanitize --output-on-failure --timeout 600 -j "$(nproc)"
  # Left out, with a note at configure time, where the compiler has no
  # ThreadSanitizer runtime (never in CI, where that is an error).
  [ ! -d tsan ] || ctest --test-dir tsan --output-on-failure --timeout 600 -j "$(nproc)"
fi
