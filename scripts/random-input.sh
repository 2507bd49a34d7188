#!/usr/bin/env bash
# Plays the sanitized program under a virtual screen with random clicks, drags and key presses
# on the rules screen, the table and the dialogs for SECONDS (default 180). Passes when the
# program is still running at the end, or ended only through its own Quit, and no sanitizer
# reported anything; the program is then quit through its own buttons so that leaks are checked.
#
#   bash scripts/random-input.sh [SECONDS] [SEED]
#
# Builds the program in ${MARVOLE_BUILD_PREFIX:-build-}asan (see scripts/sanitize.sh); the
# program's output, the actions made and any report are kept in that folder's random-input/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}asan"
seconds="${1:-180}"
seed="${2:-$RANDOM$RANDOM}"
bash scripts/install-deps.sh
source scripts/sanitizers.sh
marvole_configure_sanitized "$build"
cmake --build "$build" --target marvole marvole_assets marvole_random_input -j"$(nproc)" >/dev/null

reports="$build/random-input"
rm -rf "$reports"
mkdir -p "$reports/runtime"
chmod 700 "$reports/runtime"
export XDG_RUNTIME_DIR="$PWD/$reports/runtime"
echo "random input: $seconds s, seed $seed (again: bash scripts/random-input.sh $seconds $seed)"
xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
    "$build/tests/real_window/marvole_random_input" "$build/bin/marvole" "$seconds" "$seed" \
    "$reports"
