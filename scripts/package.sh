#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Marvole's Debian package from a clean build folder: a release build with Debian's
# hardening flags, installed under /usr with the program in /usr/games, packed by CPack, then
# checked (scripts/check-package.sh: lintian, the metadata, the icons, the layout).
# Usage: package.sh [BUILD_FOLDER]   (default build-package; the .deb is left in it)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-package}"

bash scripts/install-deps.sh
rm -rf "$out"

# Debian's flags with every hardening feature, immediate binding included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DMARVOLE_INSTALL_BINDIR=games "${launcher[@]}"
cmake --build "$out" -j"$(nproc)"
(cd "$out" && cpack -G DEB)

deb=$(ls "$out"/marvole_*.deb)
bash scripts/check-package.sh "$deb"
echo "package: $deb"
