#!/usr/bin/env bash
# Plays a match-like sequence of effects through the real sound output into a private PulseAudio
# null sink while two busy processes load the machine, records the sink with parec and measures
# the recording (scripts/sound_report.py): lengths heard against the files' own, and the step at
# each cut. Needs a build with the tests (marvole_sound_sequence).
#
#   scripts/record-sounds.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sequence=$build/tests/shell/marvole_sound_sequence
[ -x "$sequence" ] || { echo "build $sequence first" >&2; exit 2; }

# Steps as a match plays them: a tile laid, a draw, "Cinq" held to its end, quick cuts, "cap".
steps=(start +1200 go +700 clicdom +500 piocheo +600 clicdom +400 Cinq! clicdom +300 go +600
       passej +800 piochej +150 piochej +150 piochej +100 bad +80 clicdom +400 cap! go +60
       clicdom +60 piocheo +300 passeo +900 winj +1600 Cinq! bloq +1100 wino +1600 abandon +1600)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ -n "${KEEP_RECORDING:-}" ]; then cp "$work/recording.raw" "$KEEP_RECORDING"; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A server of our own: its own runtime folder and home, never the session's.
mkdir -m 700 "$work/run"
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
unset PULSE_SERVER PULSE_SINK
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=recorded rate=44100 format=s16le channels=2" \
    -L module-native-protocol-unix >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do timeout 2 pactl info >/dev/null 2>&1 && break; sleep 0.1; done
parec -d recorded.monitor --format=s16le --rate=44100 --channels=2 >"$work/recording.raw" &
pids+=($!)
yes >/dev/null & pids+=($!)
yes >/dev/null & pids+=($!)

"$sequence" "$build/bin" "${steps[@]}"
sleep 0.3
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
wait 2>/dev/null || true
pids=()
python3 scripts/sound_report.py "$work/recording.raw" "$build/bin/Sons" "${steps[@]}"
