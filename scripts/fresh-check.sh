#!/usr/bin/env bash
# Tries one of the README's two commands the way a newcomer meets it: on a
# fresh, minimal Debian 12 system that holds nothing but what the project's own
# scripts install.
#
#   scripts/fresh-check.sh play [CHECKOUT]   scripts/play.sh must build the game and
#                                            start it (on Qt's offscreen platform; once
#                                            it has run for 10 s it counts as started
#                                            and is ended)
#   scripts/fresh-check.sh test [CHECKOUT]   scripts/test.sh must pass
#
# What is tried is CHECKOUT's committed HEAD (default: this checkout), cloned
# with git into a new copy of a minimal Debian 12 (debootstrap --variant=minbase
# --include=git bookworm), with the Debian mirror and sources this machine's apt
# uses. The copy runs in namespaces of its own: its mounts and processes end
# with the check, whatever happens, and its X servers never meet this
# machine's. The copy reaches the network through slirp4netns.
#
# Needs root. Installs debootstrap and slirp4netns on this machine when they
# are missing. Prints the time each step took and ends with
# "fresh check: <mode> passed" or "fresh check: <mode> FAILED".
#
# Caches, kept in $KELMARO_FRESH_CACHE (default /var/cache/kelmaro-fresh);
# remove that folder for a cold run:
#   system/  the minimal system as debootstrap made it; remade when missing or
#            damaged, never changed by a check (each check works on a copy)
#   debs/    the packages apt downloaded (the copy's /var/cache/apt/archives;
#            the project's scripts still install them)
#   ccache/  the compiler cache (the copy's ~/.cache/ccache), used only through
#            the ccache that the project's scripts install in the copy
#
# CI and KELMARO_WERROR pass into the fresh system. KELMARO_FRESH_KEEP=1 keeps
# the copy (its folder is printed) to look at the build afterwards.
set -euo pipefail

usage() {
  echo "usage: $0 play|test [CHECKOUT]" >&2
  exit 2
}
say() { printf 'fresh check: %s\n' "$*"; }
die() {
  say "$*" >&2
  exit 1
}
seconds_since() { echo "$(($(date +%s) - $1)) s"; }

mode=${1:-}
[ "$mode" = play ] || [ "$mode" = test ] || usage
[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot, mounts and namespaces): run it with sudo"
checkout=$(cd "${2:-$(dirname "$0")}" && git rev-parse --show-toplevel)

cache=${KELMARO_FRESH_CACHE:-/var/cache/kelmaro-fresh}
mkdir -p "$cache/debs" "$cache/ccache"
# One check at a time: two on one machine would only slow each other down.
# The copy's processes inherit the lock: a copy that outlives a check killed
# outright keeps the next check waiting rather than being removed under it.
exec 9>"$cache/lock"
flock -n 9 || {
  say "waiting for another check to end"
  flock 9
}

# A check killed outright leaves its copy behind. Its mounts lived only in
# its own namespace, and with the lock no process of it is left.
for stale in "$cache"/run.*; do
  [ -d "$stale" ] && rm -rf --one-file-system "$stale"
done

bootstrap="" chroot_ns="" copy_pids="" slirp="" run=""
copy_process() { # copy_process [NAME]: the id of a process of the copy (with that name)
  [ -n "$copy_pids" ] || return 1
  ps -e -o pid=,pidns=,comm= | awk -v ns="$copy_pids" -v name="${1:-}" \
    '$2 == ns && (name == "" || $3 == name) { print $1; found = 1; exit } END { exit !found }'
}
# Ends everything the check started, then removes its copy. The copy's mounts
# live in the check's own mount namespace and end with its last process.
cleanup() {
  local rc=$?
  trap - EXIT INT TERM HUP
  if [ -n "$bootstrap" ]; then
    kill -KILL "$bootstrap" 2>/dev/null || true
    wait "$bootstrap" 2>/dev/null || true
  fi
  if [ -n "$chroot_ns" ]; then
    # unshare --kill-child: its end ends every process in its namespace.
    kill -KILL "$chroot_ns" 2>/dev/null || true
    wait "$chroot_ns" 2>/dev/null || true
  fi
  # The kernel ends the rest of the copy's processes on its own; wait for that.
  for _ in $(seq 100); do
    copy_process >/dev/null || break
    sleep 0.1
  done
  if [ -n "$slirp" ]; then
    kill "$slirp" 2>/dev/null || true
    wait "$slirp" 2>/dev/null || true
  fi
  if [ -z "$run" ]; then
    :
  elif grep -qF " $run/" /proc/self/mountinfo; then
    say "a mount under $run is still there; left it as it is" >&2
  elif [ "${KELMARO_FRESH_KEEP:-0}" = 1 ]; then
    say "kept the fresh system in $root"
  else
    rm -rf --one-file-system "$run"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The tools this script needs on this machine.
host_missing=()
command -v debootstrap >/dev/null || host_missing+=(debootstrap)
command -v slirp4netns >/dev/null || host_missing+=(slirp4netns)
if [ ${#host_missing[@]} -gt 0 ]; then
  say "installing on this machine: ${host_missing[*]}"
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${host_missing[@]}"; } ||
    die "cannot install ${host_missing[*]} on this machine"
fi

# The Debian 12 sources this machine's apt uses: "URI SUITE COMPONENT" for each
# of bookworm, its updates and its security archive.
debian_sources=$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk '$1 == "deb" && $3 ~ /^bookworm(-|$)/ { print $2, $3, $4 }' | sort -u)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$debian_sources")
[ -n "$mirror" ] || die "this machine's apt has no Debian 12 (bookworm) source to take the mirror from"

# The minimal system, made once. A half-made or broken one is made again.
system_is_sound() {
  [ -f "$cache/system.ok" ] &&
    chroot "$cache/system" /usr/bin/git --version >/dev/null 2>&1 &&
    [ -z "$(chroot "$cache/system" /usr/bin/dpkg --audit 2>&1)" ]
}
if ! system_is_sound; then
  t=$(date +%s)
  say "making a minimal Debian 12 system from $mirror (debootstrap)"
  rm -f "$cache/system.ok"
  rm -rf --one-file-system "$cache/system" "$cache/system.new"
  # In namespaces of its own: the mounts debootstrap makes inside the new
  # system vanish with it, also when it fails or is ended halfway.
  unshare --mount --pid --fork --kill-child --propagation private \
    debootstrap --variant=minbase --include=git bookworm "$cache/system.new" "$mirror" &
  bootstrap=$!
  wait "$bootstrap" || die "cannot make the minimal system: debootstrap failed (no network to $mirror?)"
  bootstrap=""
  mv "$cache/system.new" "$cache/system"
  touch "$cache/system.ok"
  say "made the minimal system in $(seconds_since "$t")"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
root=$run/system

t=$(date +%s)
cp -a "$cache/system" "$root"
awk '{ sources[$1 " " $2] = sources[$1 " " $2] " " $3 } END { for (s in sources) print "deb " s sources[s] }' \
  <<<"$debian_sources" | sort >"$root/etc/apt/sources.list"
# slirp4netns answers name queries at this address.
echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
mkdir -p "$root/root/.cache/ccache"
head=$(git -C "$checkout" rev-parse HEAD)
git clone -q --no-hardlinks "$checkout" "$root/root/project"
git -C "$root/root/project" reset -q --hard "$head"
say "trying ${head:0:7} with scripts/$mode.sh on a fresh Debian $(cat "$root/etc/debian_version") (copied in $(seconds_since "$t"))"

# Runs inside the new namespaces, before the chroot: waits for the network,
# mounts what a running system has, then runs the README's command.
run_inside() {
  local run=$1 mode=$2 cache=$3
  shift 3
  local root=$run/system
  timeout 60 head -c1 "$run/network-ready" >/dev/null || {
    echo "fresh check: the fresh system got no network:" >&2
    cat "$run/slirp4netns.log" >&2
    exit 1
  }
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  mount --bind "$cache/debs" "$root/var/cache/apt/archives"
  mount --bind "$cache/ccache" "$root/root/.cache/ccache"
  # Not exec: the first process of the namespace ignores signals it has no
  # handler for, and the game must end on SIGTERM like any other program.
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    "$@" bash -c "cd /root/project && exec ./scripts/$mode.sh" </dev/null
}

environment=()
for name in CI KELMARO_WERROR; do
  [ -z "${!name+set}" ] || environment+=("$name=${!name}")
done
[ "$mode" = test ] || environment+=(QT_QPA_PLATFORM=offscreen)

mkfifo "$run/network-ready"
t=$(date +%s)
unshare --net --mount --pid --fork --kill-child --propagation private \
  bash -c "$(declare -f run_inside); run_inside \"\$@\"" run_inside "$run" "$mode" "$cache" "${environment[@]}" &
chroot_ns=$!
host_net=$(readlink /proc/self/ns/net)
until [ "$(readlink "/proc/$chroot_ns/ns/net" 2>/dev/null)" != "$host_net" ]; do
  kill -0 "$chroot_ns" 2>/dev/null || die "cannot make the namespaces for the fresh system"
  sleep 0.1
done
copy_pids=$(readlink "/proc/$chroot_ns/ns/pid_for_children" | tr -dc 0-9)
slirp4netns --configure --mtu=65520 --disable-host-loopback --ready-fd=3 "$chroot_ns" tap0 \
  3<>"$run/network-ready" >"$run/slirp4netns.log" 2>&1 &
slirp=$!

# Watches the copy's processes once a second to time its steps: the first
# cmake ends the installing, the first ctest the building, the game's process
# is the game started.
installed="" built="" rc=0 game=""
while kill -0 "$chroot_ns" 2>/dev/null; do
  if [ -z "$installed" ] && copy_process cmake >/dev/null; then
    installed=$(($(date +%s) - t))
    say "installing took $installed s"
  fi
  if [ "$mode" = test ] && [ -z "$built" ] && copy_process ctest >/dev/null; then
    built=$(($(date +%s) - t))
    say "building took $((built - ${installed:-0})) s"
  fi
  if [ "$mode" = play ] && game=$(copy_process kelmaro); then
    say "the game started $(seconds_since "$t") after play.sh (installing ${installed:-?} s, building $(($(date +%s) - t - ${installed:-0})) s)"
    for _ in $(seq 10); do
      sleep 1
      kill -0 "$game" 2>/dev/null || break
    done
    if kill -0 "$game" 2>/dev/null; then
      say "the game ran for 10 s; ending it"
      kill -TERM "$game" || true
    else
      rc=1
      say "the game ended within 10 s"
    fi
    break
  fi
  sleep 1
done
# The game has 10 s to end on its own; then the whole copy is ended.
for _ in $(seq 20); do
  kill -0 "$chroot_ns" 2>/dev/null || break
  sleep 0.5
done
kill -KILL "$chroot_ns" 2>/dev/null || true
status=0
wait "$chroot_ns" || status=$?
chroot_ns=""
if [ "$mode" = test ]; then
  rc=$status
elif [ -z "$game" ]; then
  rc=1
fi
took=$(seconds_since "$t")
[ "$mode" = play ] || [ -z "$built" ] || took="$took (installing $installed s, building $((built - installed)) s, testing $(($(date +%s) - t - built)) s)"
say "scripts/$mode.sh: $took, exit $status"
[ "$rc" -eq 0 ] || die "$mode FAILED"
say "$mode passed"
