#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#
#   scripts/install-deps.sh play    what building and playing the game needs
#   scripts/install-deps.sh         that, and what testing and packaging need
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools gettext qt6-translations-l10n
  libsdl2-mixer-dev
  libx11-dev
)
test_packages=(
  libgtest-dev libgmock-dev
  libvorbis-dev libopus-dev
  clang libclang-rt-dev clang-format-19
  xvfb xauth xdotool libxcb-damage0-dev
  desktop-file-utils appstream man-db mandoc
  dpkg-dev file lintian
  openbox x11-utils x11-xserver-utils qt6-gtk-platformtheme
  git util-linux
)

packages=("${play_packages[@]}")
[ "${1:-all}" = play ] || packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
