#!/usr/bin/env bash
# Runs the benchmarks of the rules (the computer's choice of a tile, laying a tile on the
# chain, whole headless matches) and of the stronger player's decisions, built as players get
# the program (RelWithDebInfo).
#
#   bash scripts/bench.sh [GOOGLE BENCHMARK ARGS...]
#
# Builds only the rules and the benchmarks, in ${MARVOLE_BUILD_PREFIX:-build-}soak.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}soak"
bash scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOLE_BUILD_GUI=OFF \
    -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target marvole_game_benchmark marvole_expert_benchmark \
    -j"$(nproc)" >/dev/null
"$build/tests/bench/marvole_game_benchmark" "$@"
exec "$build/tests/bench/marvole_expert_benchmark" "$@"
