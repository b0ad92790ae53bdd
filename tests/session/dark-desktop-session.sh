#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a light and on a dark desktop (qt6ct's own "darker" colour
# scheme, Fusion style), measured from screenshots: the background, walls,
# route and trail in the usual and the high-contrast colours, and the
# toolbar's images against the toolbar.
# Usage: dark-desktop-session.sh PROGRAM
set -euo pipefail
program=$1

pid=""
fail() {
    echo "dark desktop session: $*" >&2
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
    exit 1
}

source "$(dirname "$0")/x-session.sh" "$@"

openbox >/dev/null 2>&1 &
sleep 1
measure=$(dirname "$0")/screen-contrast.py

# One desktop: the program started afresh in it, a known maze, a trail and
# the route, in both inks. Prints the figures and checks them.
session() {
    local scheme=$1
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    if [[ $scheme == darker ]]; then
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
    else
        printf '[Appearance]\ncustom_palette=false\nstyle=Fusion\n' \
            >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    fi
    for contrast in usual high; do
        QT_QPA_PLATFORMTHEME=qt6ct "$program" &
        pid=$!
        local main
        main=$(window "$(main_title "$program")") || fail "the window never appeared"
        xdotool windowsize --sync "$main" 800 700
        sleep 1
        if [[ $contrast == high ]]; then
            keys "$main" alt+v h
        fi
        import -window root "$work/blank.png"
        # Maze 1134 of size 1; its route starts Up Up Up Right Right.
        keys "$main" alt+g n
        window "Maze by Number" >/dev/null || fail "Maze by Number never opened"
        xdotool key ctrl+a type 1
        xdotool key Tab ctrl+a type 1134
        keys "$main" Return
        gone "Maze by Number" || fail "Maze by Number stayed open"
        sleep 1
        import -window root "$work/maze.png"
        keys "$main" Up Up Up Right
        sleep 1
        import -window root "$work/trail.png"
        keys "$main" alt+m s
        sleep 6
        import -window root "$work/route.png"
        geometry=$(xdotool getwindowgeometry --shell "$main")
        keys "$main" alt+f x
        wait "$pid" || fail "the program ended with status $?"
        pid=""
        if [[ -n "${QUENMAR_SHOTS:-}" ]]; then
            cp "$work/route.png" "$QUENMAR_SHOTS/$scheme-$contrast.png"
        fi
        python3 "$measure" "$scheme" "$contrast" "$work" <<<"$geometry" || fail "$scheme, $contrast"
    done
}

session light
session darker
echo "dark desktop session: light and dark desktops measured"
