#!/usr/bin/env bash
# Runs a command inside an X server of its own:
#
#   tests/e2e/in-xvfb.sh WIDTHxHEIGHTxDEPTH command [arguments...]
#
# Xvfb chooses a free display number itself and tells it on a pipe
# (-displayfd), so that servers started at the same moment, by one test run
# or by two on the same machine, never take the same display. Only clients
# holding the server's cookie (XAUTHORITY, set for the command) may connect;
# the cookie holds for any display number, since the number is known only
# once the server runs. Exits with the command's status; the server ends
# with it.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 WIDTHxHEIGHTxDEPTH command [arguments...]" >&2; exit 2; }
screen=$1
shift

# Listing the cases of a test program needs no display.
for argument in "$@"; do
  [ "$argument" = --gtest_list_tests ] && exec "$@"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmaro-xvfb-XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# A cookie for every display ("ffff": any address, no display number), in
# xauth's numeric form; the name is "MIT-MAGIC-COOKIE-1" in hex.
export XAUTHORITY=$work/Xauthority
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
  xauth -q -f "$XAUTHORITY" nmerge - 2>/dev/null

mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "$screen" \
  3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# The number comes once the server accepts clients; end of file if it failed.
if ! read -r -t 60 number <"$work/display" || [ -z "$number" ]; then
  echo "$0: Xvfb did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
export DISPLAY=:$number

status=0
"$@" || status=$?
exit "$status"
