#!/usr/bin/env bash
# Builds the Debian package kelmaro_<version>_<arch>.deb into build-package/
# and checks it with lintian. Install it with
#   sudo apt-get install ./build-package/kelmaro_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's hardening flags, as a package built by dpkg-buildpackage gets them.
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# Without tests, everything the build makes is what the package installs: the
# program, its game folder, and the launcher and metainfo in every language.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKELMARO_BUILD_TESTS=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
(cd build-package && cpack -G DEB)
deb=$(ls build-package/kelmaro_*.deb)
echo "package: $deb"
lintian --fail-on error "$deb"
