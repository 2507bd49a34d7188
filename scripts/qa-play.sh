#!/usr/bin/env bash
# Plays one whole match of the real program blindly, as a careless player would, on a virtual
# screen of 1024x768 that is already running (DISPLAY): chooses RULE on the rules screen, Jouer,
# Nouvelle partie, then over and over closes the message, clicks a stock tile, clicks each hand
# slot, now and then drags a hand tile onto the chain or passes, until the match is over (the
# Play button back and no message for a while) or SECONDS have passed. Presses outside the
# player's turn are ignored by the game and a wrong tile comes back, so blind play progresses.
# Then it checks that the program still runs, quits through its own button and shows the
# settings it wrote.
#
#   Xvfb :71 -screen 0 1024x768x24 -nolisten tcp -noreset &
#   DISPLAY=:71 bash scripts/qa-play.sh RULE [SECONDS] [OUTDIR]
#
# (Without -noreset the server resets whenever its last client leaves, and a program started at
# that moment cannot connect.)
#
# RULE 0..3; SECONDS default 900; OUTDIR (default a new temporary folder) receives the home of
# the run, the program's output, screenshots of the table every few passes (table-N.png), of
# every message shown (message-N.png, cropped to the dialog) and of the end (end.png), and a
# log of what was done. Exit status 0 when the match ended, the program survived and quit, and
# wrote its settings.
set -euo pipefail
cd "$(dirname "$0")/.."

rule="${1:?usage: qa-play.sh RULE [SECONDS] [OUTDIR]}"
seconds="${2:-900}"
out="${3:-$(mktemp -d /tmp/marvole-qa.XXXXXX)}"
program="${MARVOLE:-build-qa/bin/marvole}"
: "${DISPLAY:?a virtual screen is needed, e.g. Xvfb :71 -screen 0 1024x768x24 -noreset & DISPLAY=:71}"

# Screen positions on a 1024x768 screen: the 800x600 table panel sits at (112,84).
readonly PX=112 PY=84
readonly RULE_PICTURES=("116 173" "255 247" "418 247" "557 173") # 129x129
readonly JOUER="167 411"                                         # 198x67
readonly PLAY_BTN="700 406"                                      # 64x136
readonly PASS_BTN="114 544" QUIT_BTN="582 544"                   # 113x46
# The message dialog, 672x189 with OK at (279,135) 121x51, lies at (65,128), or at (65,372)
# while the chain reaches under that place: dialog_place reads where it is.
readonly STOCK="131 417" HAND="210 340"                          # 52x26 cells, pitch 54 / 28
readonly CHAIN_AREA="76 144 722 306"                             # left top right bottom

mkdir -p "$out"
log="$out/actions.log"
: >"$log"
note() { echo "$(date +%T.%3N) $*" | tee -a "$log"; }

# Clicks a panel point, or the centre of a panel rectangle.
click_at() { # x y
    xdotool mousemove "$((PX + $1))" "$((PY + $2))" click 1
}
click_rect() { # left top width height
    click_at "$(($1 + $3 / 2))" "$(($2 + $4 / 2))"
}
pause() { sleep "$1"; }

dialog_shown() {
    xdotool search --onlyvisible --name '^Dialogue$' >/dev/null 2>&1
}
rules_screen_shown() {
    xdotool search --onlyvisible --name '^Règles des jeux de dominos$' >/dev/null 2>&1
}
alive() { kill -0 "$pid" 2>/dev/null; }

shot() { import -window root "$1"; }
dialog_place() { # prints the dialog's left and top on the table panel
    local X=0 Y=0 WINDOW= SCREEN= WIDTH= HEIGHT=
    eval "$(xdotool search --onlyvisible --name '^Dialogue$' getwindowgeometry --shell 2>/dev/null |
        head -n 6)"
    echo "$((X - PX)) $((Y - PY))"
}
crop_dialog() { # file
    read -r dx dy <<<"$(dialog_place)"
    import -window root -crop "672x189+$((PX + dx))+$((PY + dy))" +repage "$1"
}
play_button_crop() { # file
    read -r bx by <<<"$PLAY_BTN"
    import -window root -crop "64x136+$((PX + bx))+$((PY + by))" +repage "$1"
}
same_picture() { # a b
    local diff
    diff=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true)
    [[ "$diff" =~ ^[0-9]+$ ]] && ((diff < 20))
}

# --- start ------------------------------------------------------------------------------------
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$program" >"$out/program.log" 2>&1 &
pid=$!
note "started $program, pid $pid, rule $rule, out $out"
trap 'alive && kill "$pid" 2>/dev/null || true' EXIT

for _ in $(seq 100); do
    rules_screen_shown && break
    alive || { note "FAIL: the program ended at start: $(head -c 300 "$out/program.log")"; exit 1; }
    pause 0.1
done
rules_screen_shown || { note "FAIL: the rules screen never showed"; exit 1; }
pause 0.5
shot "$out/rules-screen.png"
read -r rx ry <<<"${RULE_PICTURES[$rule]}"
click_rect "$rx" "$ry" 129 129
pause 0.3
shot "$out/rule-chosen.png"
read -r jx jy <<<"$JOUER"
click_rect "$jx" "$jy" 198 67
for _ in $(seq 50); do
    rules_screen_shown || break
    pause 0.1
done
rules_screen_shown && { note "FAIL: Jouer did not close the rules screen"; exit 1; }
# Away from every button, so that no hover picture changes what is compared.
xdotool mousemove 5 5
pause 0.5
play_button_crop "$out/play-button.png"
shot "$out/table.png"

read -r bx by <<<"$PLAY_BTN"
click_rect "$bx" "$by" 64 136
started=$(date +%s)
note "match started"

# --- play ---------------------------------------------------------------------------------------
read -r sx sy <<<"$STOCK"
read -r hx hy <<<"$HAND"
read -r cl ct cr cb <<<"$CHAIN_AREA"
messages=0 tables=0 pass=0 quiet=0 unclosed=0
last_message=""
over=0
while (($(date +%s) - started < seconds)); do
    alive || { note "FAIL: the program ended during the match"; exit 1; }
    pass=$((pass + 1))

    if dialog_shown; then
        crop_dialog "$out/current-message.png"
        if [[ -n "$last_message" ]] && same_picture "$out/current-message.png" "$last_message"; then
            unclosed=$((unclosed + 1))
            note "the message is still open after a click on OK ($unclosed)"
        else
            messages=$((messages + 1))
            last_message="$out/message-$messages.png"
            mv "$out/current-message.png" "$last_message"
            note "message $messages"
        fi
        read -r dx dy <<<"$(dialog_place)"
        click_rect "$((dx + 279))" "$((dy + 135))" 121 51
        pause 0.4
        quiet=0
        continue
    fi
    last_message=""

    # The match is over once the Play button is back and no message comes for a while (the
    # longest remark lasts 4 s).
    xdotool mousemove 5 5
    play_button_crop "$out/play-now.png"
    if same_picture "$out/play-now.png" "$out/play-button.png"; then
        quiet=$((quiet + 1))
        if ((quiet >= 4)); then
            over=1
            break
        fi
        pause 1.5
        continue
    fi
    quiet=0

    # A stock tile: the draw for the start, or a draw.
    click_at "$((sx + RANDOM % 7 * 54 + 26))" "$((sy + RANDOM % 4 * 28 + 13))"
    pause 0.2
    for slot in 0 1 2 3 4 5 6; do
        x=$((hx + slot * 54 + 26)) y=$((hy + 13))
        if ((RANDOM % 6 == 0)); then
            tx=$((cl + 30 + RANDOM % (cr - cl - 60))) ty=$((ct + 15 + RANDOM % (cb - ct - 30)))
            xdotool mousemove "$((PX + x))" "$((PY + y))" mousedown 1 \
                mousemove "$((PX + (x + tx) / 2))" "$((PY + (y + ty) / 2))" \
                mousemove "$((PX + tx))" "$((PY + ty))" mouseup 1
        else
            click_at "$x" "$y"
        fi
        pause 0.15
    done
    if ((RANDOM % 8 == 0)); then
        read -r px py <<<"$PASS_BTN"
        click_rect "$px" "$py" 113 46
        note "pass"
    fi
    pause 0.3
    if ((pass % 15 == 0)); then
        tables=$((tables + 1))
        shot "$out/table-$tables.png"
    fi
done
elapsed=$(($(date +%s) - started))
shot "$out/end.png"
rm -f "$out/play-now.png" "$out/current-message.png"

if ((over)); then
    note "match over after $elapsed s, $messages messages, $unclosed unanswered OK clicks"
else
    note "FAIL: the match was still running after $elapsed s"
fi

# --- quit -------------------------------------------------------------------------------------
alive || { note "FAIL: the program is no longer running"; exit 1; }
read -r qx qy <<<"$QUIT_BTN"
click_rect "$qx" "$qy" 113 46
for _ in $(seq 50); do
    alive || break
    pause 0.1
done
if alive; then
    note "FAIL: Quit did not end the program"
    exit 1
fi
wait "$pid" && status=0 || status=$?
note "the program ended with status $status"
conf="$XDG_CONFIG_HOME/KOVA/Marvole.conf"
if [[ -f "$conf" ]]; then
    note "settings written:"
    tee -a "$log" <"$conf"
else
    note "FAIL: no settings at $conf"
    exit 1
fi
((over && status == 0))
