#!/usr/bin/env bash
# The long soak of the rules: random matches under all four rules, checked after every action,
# for as long as asked. Prints the rounds played per second and every failure with the seed that
# replays it.
#
#   bash scripts/soak.sh [SECONDS] [--jobs N] [--first-seed S]   (default 600 s, one thread)
#   bash scripts/soak.sh --replay SEED     prints everything that seed's matches showed and did
#
# Builds only the rules and the soak, in ${MARVOLE_BUILD_PREFIX:-build-}soak.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}soak"

args=()
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
    args+=(--seconds "$1")
    shift
elif [[ $# -eq 0 || $1 != --replay ]]; then
    args+=(--seconds 600)
fi
args+=("$@")

bash scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOLE_BUILD_GUI=OFF \
    -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target marvole_soak -j"$(nproc)" >/dev/null
exec "$build/tests/soak/marvole_soak" "${args[@]}"
