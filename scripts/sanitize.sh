#!/usr/bin/env bash
# Builds the whole program and its test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report ends the process) and runs every test, widget tests on
# the offscreen platform, the end-to-end test under Xvfb.
#
#   bash scripts/sanitize.sh [CTEST ARGS...]
#
# Builds in ${MARVOLE_BUILD_PREFIX:-build-}asan, which scripts/random-input.sh uses as well.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}asan"
bash scripts/install-deps.sh
source scripts/sanitizers.sh
marvole_configure_sanitized "$build"
# The build itself runs instrumented programs (the asset generator, the test discovery).
cmake --build "$build" -j"$(nproc)" >/dev/null
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
