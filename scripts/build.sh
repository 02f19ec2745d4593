#!/usr/bin/env bash
# Configures and builds build/:
#
#   scripts/build.sh                        everything: the game, its tests and benchmarks, the
#                                           sanitized and the fuzz copies of the tests
#   scripts/build.sh --no-sanitized-builds  the same without the sanitized and the fuzz copies
#   scripts/build.sh play                   only what playing needs: the program and its game folder
#
# KELMARO_WERROR=ON in the environment turns compiler warnings into errors (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARO_WERROR="${KELMARO_WERROR:-OFF}")
# A new build folder is built by Ninja; one made before keeps its generator,
# which CMake cannot change.
[ -f build/CMakeCache.txt ] || options+=(-G Ninja)
# Through ccache when it is there, so that a rebuild compiles only what changed.
options+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)")
targets=()
case "${1:-}" in
play)
  # A first configure leaves the tests out (they need more packages and
  # time); a build folder that the tests have set up keeps them.
  [ -f build/CMakeCache.txt ] || options+=(-DKELMARO_BUILD_TESTS=OFF)
  targets=(--target kelmaro)
  ;;
"") options+=(-DKELMARO_BUILD_TESTS=ON -DKELMARO_SANITIZED_BUILDS=ON) ;;
--no-sanitized-builds) options+=(-DKELMARO_BUILD_TESTS=ON -DKELMARO_SANITIZED_BUILDS=OFF) ;;
*)
  echo "usage: $0 [play | --no-sanitized-builds]" >&2
  exit 2
  ;;
esac
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build "${targets[@]}" --parallel "$(nproc)"
