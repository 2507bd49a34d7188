#!/usr/bin/env bash
# Measures the real program under a virtual 1024x768 screen: launch to splash, to the rules
# screen, confirming a rule to the table (median of RUNS launches, default 5); resident memory
# during a match; processor share over 10 s at the start-of-round click, in the player's turn
# and idle between matches.
#
#   bash scripts/measure.sh [RUNS]
#
# Builds the program as players get it (RelWithDebInfo) in ${MARVOLE_BUILD_PREFIX:-build-}measure.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}measure"
runs="${1:-5}"
bash scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target marvole marvole_assets marvole_measure -j"$(nproc)" >/dev/null
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
echo "measure: $(nproc) processor(s), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
    "$build/tests/real_window/marvole_measure" "$build/bin/marvole" --runs "$runs"
