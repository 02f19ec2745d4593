#!/usr/bin/env bash
# Tries the README's commands the way a newcomer meets them: on a fresh,
# minimal Debian system that holds nothing but what the project's own scripts
# install.
#
#   scripts/fresh-check.sh play [RELEASE] [CHECKOUT] [-- OPTIONS...]
#                                                        scripts/play.sh must build the game and
#                                                        start it (on Qt's offscreen platform; once
#                                                        it has run for 10 s it counts as started
#                                                        and is ended)
#   scripts/fresh-check.sh test [RELEASE] [CHECKOUT] [-- OPTIONS...]
#                                                        scripts/test.sh must pass
#   scripts/fresh-check.sh package [RELEASE] [CHECKOUT]  scripts/package.sh must build the Debian
#                                                        package, and a second fresh system of the
#                                                        same release must install it with
#                                                        apt-get install ./kelmaro_*.deb and start
#                                                        the installed game as a player without root
#
# RELEASE is the Debian release to try: bookworm (Debian 12, the default),
# trixie (Debian 13) or forky (the testing release, which changes daily).
# OPTIONS after -- go to the script, e.g. test ... -- --no-sanitized-builds.
#
# What is tried is CHECKOUT's committed HEAD (default: this checkout), cloned
# with git into a new copy of a minimal system of that release (debootstrap
# --variant=minbase --include=git RELEASE), with the Debian mirror this
# machine's apt uses and that release's updates and security archive. The copy
# runs in namespaces of its own: its mounts and processes end with the check,
# whatever happens, and its X servers never meet this machine's. The copy
# reaches the network through slirp4netns.
#
# Needs root on a Debian machine. Installs debootstrap and slirp4netns on this
# machine when they are missing. Prints the time each step took and ends with
# "fresh check: <mode> on <release> passed" or "... FAILED".
#
# Caches, kept for each release in $KELMARO_FRESH_CACHE/RELEASE (default
# /var/cache/kelmaro-fresh/RELEASE); remove that folder for a cold run:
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
  echo "usage: $0 play|test|package [bookworm|trixie|forky] [CHECKOUT] [-- OPTIONS...]" >&2
  exit 2
}
say() { printf 'fresh check: %s\n' "$*"; }
die() {
  say "$*" >&2
  exit 1
}
seconds_since() { echo "$(($(date +%s) - $1)) s"; }

mode=${1:-}
case "$mode" in
play | test | package) shift ;;
*) usage ;;
esac
release=bookworm
case "${1:-}" in
bookworm | trixie | forky)
  release=$1
  shift
  ;;
esac
checkout_arg=""
if [ $# -gt 0 ] && [ "$1" != -- ]; then
  checkout_arg=$1
  shift
fi
script_options=()
if [ $# -gt 0 ]; then
  [ "$1" = -- ] || usage
  shift
  script_options=("$@")
fi
# They become part of a command line inside the fresh system.
for option in "${script_options[@]}"; do
  [[ "$option" =~ ^[A-Za-z0-9=_.-]+$ ]] || die "a script option may hold only letters, digits and =_.-: $option"
done
case "$release" in
bookworm) release_name="Debian 12 (bookworm)" ;;
trixie) release_name="Debian 13 (trixie)" ;;
forky) release_name="Debian testing (forky)" ;;
esac
[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot, mounts and namespaces): run it with sudo"
checkout=$(cd "${checkout_arg:-$(dirname "$0")}" && git rev-parse --show-toplevel)

caches=${KELMARO_FRESH_CACHE:-/var/cache/kelmaro-fresh}
cache=$caches/$release
mkdir -p "$cache/debs" "$cache/ccache"
# One check at a time, whatever the release: two on one machine would only
# slow each other down. The copy's processes inherit the lock: a copy that
# outlives a check killed outright keeps the next check waiting rather than
# being removed under it.
exec 9>"$caches/lock"
flock -n 9 || {
  say "waiting for another check to end"
  flock 9
}

# A check killed outright leaves its copy behind. Its mounts lived only in
# its own namespace, and with the lock no process of it is left.
for stale in "$caches"/*/run.*; do
  [ -d "$stale" ] && rm -rf --one-file-system "$stale"
done

bootstrap="" chroot_ns="" copy_pids="" slirp="" run="" root=""
copy_process() { # copy_process [NAME]: the id of a process of the copy (with that name)
  [ -n "$copy_pids" ] || return 1
  ps -e -o pid=,pidns=,comm= | awk -v ns="$copy_pids" -v name="${1:-}" \
    '$2 == ns && (name == "" || $3 == name) { print $1; found = 1; exit } END { exit !found }'
}
# Ends every process of the running copy. Its mounts live in the copy's own
# mount namespace and end with its last process.
end_copy() {
  if [ -n "$chroot_ns" ]; then
    # unshare --kill-child: its end ends every process in its namespace.
    kill -KILL "$chroot_ns" 2>/dev/null || true
    wait "$chroot_ns" 2>/dev/null || true
    chroot_ns=""
  fi
  # The kernel ends the rest of the copy's processes on its own; wait for that.
  for _ in $(seq 100); do
    copy_process >/dev/null || break
    sleep 0.1
  done
  copy_pids=""
  if [ -n "$slirp" ]; then
    kill "$slirp" 2>/dev/null || true
    wait "$slirp" 2>/dev/null || true
    slirp=""
  fi
}
cleanup() {
  local rc=$?
  trap - EXIT INT TERM HUP
  if [ -n "$bootstrap" ]; then
    kill -KILL "$bootstrap" 2>/dev/null || true
    wait "$bootstrap" 2>/dev/null || true
  fi
  end_copy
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

# The sources of this machine's own Debian release, turned into those of the
# release to try: "URI SUITE COMPONENT" for the release, its updates and its
# security archive (bookworm-security becomes trixie-security).
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$host_release" ] || die "cannot tell this machine's Debian release (/etc/os-release)"
debian_sources=$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk -v host="$host_release" -v want="$release" '$1 == "deb" && ($3 == host || index($3, host "-") == 1) {
      print $2, want substr($3, length(host) + 1), $4 }' | sort -u)
mirror=$(awk -v want="$release" '$2 == want { print $1; exit }' <<<"$debian_sources")
[ -n "$mirror" ] || die "this machine's apt has no Debian source for its own release ($host_release) to take the mirror from"
# A debootstrap older than the release knows it by the script of the release
# in the making.
bootstrap_script=()
[ -e "/usr/share/debootstrap/scripts/$release" ] || bootstrap_script=(/usr/share/debootstrap/scripts/sid)

# The minimal system, made once. A half-made or broken one is made again.
system_is_sound() {
  [ -f "$cache/system.ok" ] &&
    chroot "$cache/system" /usr/bin/git --version >/dev/null 2>&1 &&
    [ -z "$(chroot "$cache/system" /usr/bin/dpkg --audit 2>&1)" ]
}
if ! system_is_sound; then
  t=$(date +%s)
  say "making a minimal $release_name system from $mirror (debootstrap)"
  rm -f "$cache/system.ok"
  rm -rf --one-file-system "$cache/system" "$cache/system.new"
  # In namespaces of its own: the mounts debootstrap makes inside the new
  # system vanish with it, also when it fails or is ended halfway.
  unshare --mount --pid --fork --kill-child --propagation private \
    debootstrap --variant=minbase --include=git "$release" "$cache/system.new" "$mirror" "${bootstrap_script[@]}" &
  bootstrap=$!
  wait "$bootstrap" || die "cannot make the minimal system: debootstrap failed (no network to $mirror?)"
  bootstrap=""
  mv "$cache/system.new" "$cache/system"
  touch "$cache/system.ok"
  say "made the minimal system in $(seconds_since "$t")"
fi

# new_copy: a new copy of the minimal system in $run/system, with the
# release's package sources.
new_copy() {
  root=$run/system
  cp -a "$cache/system" "$root"
  awk '{ sources[$1 " " $2] = sources[$1 " " $2] " " $3 } END { for (s in sources) print "deb " s sources[s] }' \
    <<<"$debian_sources" | sort >"$root/etc/apt/sources.list"
  if [ "$release" = forky ]; then
    # The testing release's indexes carry a date after which apt refuses them;
    # a mirror that lags behind would stop the try before it starts.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99fresh-check"
  fi
  # slirp4netns answers name queries at this address.
  echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
  # The names of this machine that a Debian install writes and debootstrap
  # does not: without them "localhost" is a question for the network.
  printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
  mkdir -p "$root/root/.cache/ccache"
}

# Runs inside the new namespaces, before the chroot: waits for the network,
# mounts what a running system has, then runs the command in the copy.
run_inside() {
  local run=$1 cache=$2 command=$3
  shift 3
  local root=$run/system
  timeout 60 head -c1 "$run/network-ready" >/dev/null || {
    echo "fresh check: the fresh system got no network:" >&2
    cat "$run/slirp4netns.log" >&2
    exit 1
  }
  # A new network namespace has its loopback interface down.
  ip link set lo up
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  mount --bind "$cache/debs" "$root/var/cache/apt/archives"
  mount --bind "$cache/ccache" "$root/root/.cache/ccache"
  # Not exec: the first process of the namespace ignores signals it has no
  # handler for, and the game must end on SIGTERM like any other program.
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    "$@" bash -c "$command" </dev/null
}

# start_copy COMMAND [NAME=VALUE...]: runs the shell command COMMAND in the
# copy, in the background, with those variables in its environment.
start_copy() {
  local command=$1
  shift
  rm -f "$run/network-ready"
  mkfifo "$run/network-ready"
  unshare --net --mount --pid --fork --kill-child --propagation private \
    bash -c "$(declare -f run_inside); run_inside \"\$@\"" run_inside "$run" "$cache" "$command" "$@" &
  chroot_ns=$!
  local host_net
  host_net=$(readlink /proc/self/ns/net)
  until [ "$(readlink "/proc/$chroot_ns/ns/net" 2>/dev/null)" != "$host_net" ]; do
    kill -0 "$chroot_ns" 2>/dev/null || die "cannot make the namespaces for the fresh system"
    sleep 0.1
  done
  copy_pids=$(readlink "/proc/$chroot_ns/ns/pid_for_children" | tr -dc 0-9)
  slirp4netns --configure --mtu=65520 --disable-host-loopback --ready-fd=3 "$chroot_ns" tap0 \
    3<>"$run/network-ready" >"$run/slirp4netns.log" 2>&1 &
  slirp=$!
}

# wait_copy: waits for the copy's command to end; its exit status.
wait_copy() {
  local status=0
  wait "$chroot_ns" || status=$?
  chroot_ns=""
  end_copy
  return "$status"
}

environment=()
for name in CI KELMARO_WERROR; do
  [ -z "${!name+set}" ] || environment+=("$name=${!name}")
done

run=$(mktemp -d "$cache/run.XXXXXX")
t=$(date +%s)
new_copy
head=$(git -C "$checkout" rev-parse HEAD)
git clone -q --no-hardlinks "$checkout" "$root/root/project"
git -C "$root/root/project" reset -q --hard "$head"
say "trying ${head:0:7} with scripts/$mode.sh${script_options[*]:+ ${script_options[*]}} on a fresh $release_name, $(cat "$root/etc/debian_version") (copied in $(seconds_since "$t"))"

rc=0
t=$(date +%s)
if [ "$mode" = package ]; then
  start_copy "cd /root/project && ./scripts/package.sh ${script_options[*]}" "${environment[@]}"
  status=0
  wait_copy || status=$?
  say "scripts/package.sh: $(seconds_since "$t"), exit $status"
  [ "$status" -eq 0 ] || die "package on $release FAILED"
  debs=("$root"/root/project/build-package/kelmaro_*.deb)
  [ -f "${debs[0]}" ] || die "package on $release FAILED: scripts/package.sh made no build-package/kelmaro_*.deb"
  deb=$(basename "${debs[0]}")
  mv "${debs[0]}" "$run/$deb"
  rm -rf --one-file-system "$root"

  # A second fresh system, without the build's packages: what the package
  # needs, it must bring. The X11 platform plugin must find all its libraries,
  # though the game runs on the offscreen platform here.
  t=$(date +%s)
  new_copy
  mv "$run/$deb" "$root/root/$deb"
  start_copy "set -e
    cd /root
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ./$deb >/dev/null
    echo \"fresh check: installed $deb, which depends on: \$(dpkg-deb --field ./$deb Depends)\"
    missing=\$(ldd /usr/lib/*/qt6/plugins/platforms/libqxcb.so | grep 'not found' || true)
    [ -z \"\$missing\" ] || { echo \"fresh check: the X11 platform plugin lacks libraries: \$missing\" >&2; exit 1; }
    useradd --create-home player
    runuser -u player -- env HOME=/home/player kelmaro --version
    begin=\$(date +%s)
    runuser -u player -- env HOME=/home/player QT_QPA_PLATFORM=offscreen timeout --preserve-status 10 kelmaro
    ran=\$((\$(date +%s) - begin))
    [ \$ran -ge 10 ] || { echo \"fresh check: the installed game ended after \$ran s\" >&2; exit 1; }
    echo \"fresh check: the installed game ran for \$ran s as the player and ended on SIGTERM\"
    test -s ~player/.config/kelmaro/Kelmaro.ini ||
      { echo 'fresh check: the game wrote no ~/.config/kelmaro/Kelmaro.ini at its exit' >&2; exit 1; }
    echo 'fresh check: it wrote its settings to ~player/.config/kelmaro/Kelmaro.ini'"
  wait_copy || rc=$?
  say "installing and starting the package: $(seconds_since "$t"), exit $rc"
  [ "$rc" -eq 0 ] || die "package on $release FAILED"
  say "package on $release passed"
  exit 0
fi

[ "$mode" = test ] || environment+=(QT_QPA_PLATFORM=offscreen)
start_copy "cd /root/project && exec ./scripts/$mode.sh ${script_options[*]}" "${environment[@]}"
# Watches the copy's processes once a second to time its steps: the first
# cmake ends the installing, the first ctest the building, the game's process
# is the game started.
installed="" built="" game=""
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
wait_copy || status=$?
if [ "$mode" = test ]; then
  rc=$status
elif [ -z "$game" ]; then
  rc=1
fi
took=$(seconds_since "$t")
[ "$mode" = play ] || [ -z "$built" ] || took="$took (installing $installed s, building $((built - installed)) s, testing $(($(date +%s) - t - built)) s)"
say "scripts/$mode.sh: $took, exit $status"
[ "$rc" -eq 0 ] || die "$mode on $release FAILED"
say "$mode on $release passed"
