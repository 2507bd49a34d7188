#!/usr/bin/env bash
# Times the launch of the program to its first mapped window (the splash) under a virtual
# 1024x768 screen, in RUNS launches (default 11) that take turns with a peer game when one is
# installed (kmines, kpat or aisleriot's sol), and prints each program's median and the
# program's ratio to the peer's. The display itself reports the map: nothing polls.
#
#   bash scripts/start-bench.sh [RUNS] [--install-peer] [--also PROGRAM]
#
# --install-peer  installs aisleriot from Debian first when no peer is there (a few packages).
# --also PROGRAM  takes turns with another build of the program too, e.g. a copy of an older
#                 build/bin, to compare two builds on a machine that is busy with other work.
# MARVOLE_TRACE_START=1 prints the program's own start-up time stamps as well.
#
# Builds the program as players get it (RelWithDebInfo) in ${MARVOLE_BUILD_PREFIX:-build-}measure.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}measure"
runs=11
install_peer=0
also=()
while [ $# -gt 0 ]; do
    case "$1" in
    --install-peer) install_peer=1 ;;
    --also) also+=("$(realpath "$2")"); shift ;;
    *) runs="$1" ;;
    esac
    shift
done

# Debian puts games in /usr/games, which is not always on the PATH.
peer() {
    for p in kmines kpat sol; do
        if PATH="$PATH:/usr/games" command -v "$p" >/dev/null; then
            PATH="$PATH:/usr/games" command -v "$p"
            return
        fi
    done
}

bash scripts/install-deps.sh
if [ -z "$(peer)" ] && [ "$install_peer" -eq 1 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        aisleriot >/dev/null
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target marvole marvole_assets marvole_first_map -j"$(nproc)" >/dev/null

programs=("$PWD/$build/bin/marvole" "${also[@]}")
if [ -n "$(peer)" ]; then
    programs+=("$(peer)")
else
    echo "start bench: no peer game installed (kmines, kpat, sol); --install-peer adds aisleriot"
fi

# Every program starts with a home of its own, so that no user's settings or fonts are touched;
# they keep it from one launch to the next, as a player's second start would.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
echo "start bench: $(nproc) processor(s), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"
env -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
    "$build/tests/real_window/marvole_first_map" --runs "$runs" "${programs[@]}"
