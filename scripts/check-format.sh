#!/usr/bin/env bash
# Fails when a C++ file git tracks differs from the house style (.clang-format),
# as clang-format 19 lays it out.
#
#   scripts/check-format.sh         check every tracked .cpp and .h file
#   scripts/check-format.sh --fix   rewrite them in the house style
#
# The style is pinned to one clang-format version: versions differ in how they
# lay out the same code under the same options (clang-format 14 and 19 on
# member pointers, braced initialisers and lambdas among call arguments), so
# that a check with another version fails on correct code. Debian 12 and 13
# both ship clang-format-19 (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
expected=19

mode=check
case "${1:-}" in
"") ;;
--fix) mode=fix ;;
*)
  echo "usage: $0 [--fix]" >&2
  exit 2
  ;;
esac

# clang-format-19 by that name, or a plain clang-format that is version 19.
version_of() { "$1" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9][0-9.]*\).*/\1/p' | head -n1; }
formatter=""
found=()
for candidate in "clang-format-$expected" clang-format; do
  path=$(command -v "$candidate" || true)
  [ -n "$path" ] || continue
  version=$(version_of "$path")
  if [ "${version%%.*}" = "$expected" ]; then
    formatter=$path
    break
  fi
  found+=("$path (version ${version:-unknown})")
done
if [ -z "$formatter" ]; then
  echo "check-format: the house style is clang-format $expected's, and clang-format $expected is not installed." >&2
  if [ ${#found[@]} -gt 0 ]; then
    echo "check-format: found only ${found[*]}, which lays out some code differently;" >&2
    echo "check-format: its verdict would not be the house style's, so nothing was checked." >&2
  fi
  echo "check-format: install clang-format-$expected (scripts/install-deps.sh does, on Debian 12 and 13)." >&2
  exit 2
fi

if [ "$mode" = fix ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" -i
else
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror ||
    {
      echo "check-format: the files above differ from the house style (clang-format $expected); fix with scripts/check-format.sh --fix" >&2
      exit 1
    }
fi
