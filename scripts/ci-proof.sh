#!/usr/bin/env bash
# The proof stages of continuous integration, after the normal build and tests, each bounded:
#   1. soak: random matches under every rule for MARVOLE_CI_SOAK_SECONDS (default 60)
#   2. sanitizers: the whole test suite built and run with ASan and UBSan
#   3. fuzz: each fuzz target for MARVOLE_CI_FUZZ_SECONDS (default 40)
#   4. random input: the sanitized program under Xvfb for MARVOLE_CI_RANDOM_SECONDS (default 120)
#   5. package: the Debian package built from a clean folder and checked (scripts/package.sh)
# Prints the wall time of every stage; stops at the first stage that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

soak_seconds="${MARVOLE_CI_SOAK_SECONDS:-60}"
fuzz_seconds="${MARVOLE_CI_FUZZ_SECONDS:-40}"
random_seconds="${MARVOLE_CI_RANDOM_SECONDS:-120}"

times=()
stage() {
    local name="$1"
    shift
    echo "=== $name"
    local start=$SECONDS
    if ! "$@"; then
        echo "=== $name FAILED after $((SECONDS - start)) s"
        exit 1
    fi
    times+=("$(printf '%-14s %5d s' "$name" $((SECONDS - start)))")
}

stage soak bash scripts/soak.sh "$soak_seconds" --jobs "$(nproc)"
stage sanitizers bash scripts/sanitize.sh
stage fuzz bash scripts/fuzz.sh "$fuzz_seconds"
stage random-input bash scripts/random-input.sh "$random_seconds"
stage package bash scripts/package.sh build-package

echo "=== proof stages passed"
printf '%s\n' "${times[@]}"
