#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with --version, --help and a bad option where no display can be reached: each
# answers on its own stream with its exit status, in French, and opens no window.
# Usage: program_options.sh PROGRAM VERSION
set -uo pipefail
program="$1"
version="$2"
failed=0
check() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf '%s: expected [%s], got [%s]\n' "$1" "$2" "$3"
        failed=1
    fi
}
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$tmp/out" 2>"$tmp/err"
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run --version
check "--version status" 0 "$?"
check "--version output" "marvole $version" "$(cat "$tmp/out")"
check "--version errors" "" "$(cat "$tmp/err")"

run --help
check "--help status" 0 "$?"
check "--help first line" "Utilisation : marvole [OPTION]" "$(head -n 1 "$tmp/out")"
check "--help errors" "" "$(cat "$tmp/err")"

run --rule 2 --bogus
check "bad option status" 2 "$?"
check "bad option output" "" "$(cat "$tmp/out")"
check "bad option message" "marvole : option inconnue : --bogus
Saisissez « marvole --help » pour plus d'informations." "$(cat "$tmp/err")"

run --rule 7
check "bad rule status" 2 "$?"
exit "$failed"
