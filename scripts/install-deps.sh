#!/usr/bin/env bash
# Installs what building, running and testing Marvole needs on Debian 12, and nothing that is
# already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libpulse-dev pulseaudio pulseaudio-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-fonttools fonts-kaushanscript fonts-liberation2
    xvfb xauth x11-utils imagemagick xdotool libxcb1-dev
    clang libclang-rt-14-dev clang-format
    appstream desktop-file-utils lintian dpkg-dev fakeroot file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
