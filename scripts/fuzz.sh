#!/usr/bin/env bash
# Fuzzes the readers of damaged input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer): the WAV header reader, the font name reader and the tile-set
# loading from damaged bitmaps. Each target runs SECONDS (default 600) from its seed corpus,
# written by the build, plus what earlier runs of this build folder found.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]    targets: wav_header font_name tile_set
#
# A crash leaves its input in <build>/artifacts/<target>/; the script prints the command that
# replays it. Builds in ${MARVOLE_BUILD_PREFIX:-build-}fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${MARVOLE_BUILD_PREFIX:-build-}fuzz"

seconds=600
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(wav_header font_name tile_set)

bash scripts/install-deps.sh
CXX=clang++ cmake -S tests/fuzz -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# Inputs larger than this are no bitmap, font or sound the readers need to meet.
declare -A max_len=([wav_header]=4096 [font_name]=4096 [tile_set]=16384)
export QT_QPA_PLATFORM=offscreen
source scripts/sanitizers.sh
failed=()
for target in "${targets[@]}"; do
    [[ -v "max_len[$target]" ]] || { echo "fuzz: no target $target" >&2; exit 2; }
    corpus="$build/corpus/$target"
    artifacts="$build/artifacts/$target/$(date +%Y%m%d-%H%M%S)/"
    mkdir -p "$corpus" "$artifacts"
    log="$build/$target.log"
    echo "fuzz: $target for $seconds s"
    if "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "$build/seeds/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "fuzz: $target clean: $runs inputs, $rate/s, corpus $(ls "$corpus" | wc -l) files"
    else
        failed+=("$target")
        grep -E '^(==[0-9]+==ERROR|SUMMARY|broken:|.*runtime error)' "$log" | head -5 || true
        for crash in "$artifacts"*; do
            [ -e "$crash" ] && echo "fuzz: replay with: $build/${target}_fuzzer $crash"
        done
        echo "fuzz: $target FAILED, log in $log"
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failures in ${failed[*]}"; exit 1; }
