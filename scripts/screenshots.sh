#!/usr/bin/env bash
# Screenshots of every screen of the real program, to judge the artwork by eye: the rules screen,
# a rule text page, and for each rule the table during a match, its buttons under the pointer,
# a tile lifted by a drag and the options dialog. Starts its own virtual screen of 1024x768.
#
#   bash scripts/screenshots.sh PROGRAM OUTDIR [PREFIX]
set -euo pipefail
program=${1:?usage: screenshots.sh PROGRAM OUTDIR [PREFIX]}
out=${2:?usage: screenshots.sh PROGRAM OUTDIR [PREFIX]}
prefix=${3:-}
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=""
pid=""
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=$((200 + RANDOM % 600))
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
sleep 1

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The 800x600 panel sits at (112,84) on a 1024x768 screen.
readonly PX=112 PY=84
readonly RULE_PICTURES=("116 173" "255 247" "418 247" "557 173")
at() { xdotool mousemove "$((PX + $1))" "$((PY + $2))"; }
click() { at "$1" "$2"; xdotool click 1; }
shot() { import -window root "$out/$prefix$1.png"; }
crop() { # name left top width height (panel coordinates)
    import -window root -crop "$4x$5+$((PX + $2))+$((PY + $3))" +repage "$out/$prefix$1.png"
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_for() { for _ in $(seq 100); do shown "$1" && return 0; sleep 0.1; done; return 1; }
wait_gone() { for _ in $(seq 100); do shown "$1" || return 0; sleep 0.1; done; return 1; }

for rule in 0 1 2 3; do
    "$program" >"$work/program.log" 2>&1 &
    pid=$!
    wait_for '^Règles des jeux de dominos$'
    sleep 0.6
    read -r rx ry <<<"${RULE_PICTURES[$rule]}"
    click $((rx + 64)) $((ry + 64))
    at 5 5
    sleep 0.4
    shot "rules-$rule"
    if ((rule >= 2)); then
        click $((427 + 99)) $((411 + 33))
        sleep 1
        at 5 5
        sleep 0.3
        shot "rule-text-$rule"
        click $((596 + 84)) $((453 + 25))
        sleep 0.5
    fi
    click $((167 + 99)) $((411 + 33))
    wait_gone '^Règles des jeux de dominos$'
    at 5 5
    sleep 0.6
    shot "table-$rule-idle"
    # Every bar button under the pointer, then a match under way.
    i=0
    for name in options rules quit; do
        at $((348 + 117 * i + 56)) 567
        sleep 0.3
        crop "button-$rule-$name" 100 530 610 70
        i=$((i + 1))
    done
    at $((700 + 32)) $((406 + 68))
    sleep 0.3
    crop "button-$rule-play" 600 390 200 170
    xdotool click 1
    sleep 4
    click $((131 + 26)) $((417 + 13))
    sleep 8
    # Close a message, if one came.
    if shown '^Dialogue$'; then click $((65 + 279 + 60)) $((128 + 135 + 25)); sleep 1; fi
    at 5 5
    sleep 0.5
    shot "table-$rule-match"
    at $((114 + 56)) 567
    sleep 0.3
    crop "button-$rule-pass" 100 530 610 70
    # A hand tile lifted half way to the chain.
    xdotool mousemove $((PX + 210 + 26)) $((PY + 340 + 13)) mousedown 1
    sleep 0.2
    for s in 1 2 3 4 5 6; do
        at $((236 + 10 * s)) $((353 - 15 * s)); sleep 0.05
    done
    sleep 0.3
    crop "drag-$rule" 150 180 260 200
    xdotool mouseup 1
    sleep 1.5
    click $((348 + 56)) 567
    wait_for '^Options$' || true
    sleep 0.6
    shot "options-$rule"
    xdotool key Escape
    sleep 0.3
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done
echo "screenshots in $out"
