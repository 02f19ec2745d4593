#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main
# build's, then the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/sanitize, built by the main build).
#
#   scripts/test.sh                        every test
#   scripts/test.sh --no-sanitized-builds  every test of the main build, without building the
#                                          sanitized and the fuzz copies: no sanitized run and
#                                          no fuzz sessions (CI does this on Debian 12 only)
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
[ "${1:-}" = --no-sanitized-builds ] || ctest --test-dir sanitize --output-on-failure --timeout 600 -j "$(nproc)"
