#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A whole game on a Wayland desktop with no X server: a headless sway
# compositor, keys sent by wtype, the screen read back by grim. A digit
# draws a maze, Solve shows the route, Maze by Number, Export, Print Preview
# and arrow-key play work, and File > Exit ends the program with status 0.
# Usage: wayland-session.sh PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d)
sway_pid=""
pid=""
cleanup() {
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
    [[ -n "$sway_pid" ]] && kill "$sway_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "wayland session: $*" >&2
    [[ -f "$work/sway.log" ]] && tail -20 "$work/sway.log" >&2
    [[ -f "$work/program.log" ]] && tail -20 "$work/program.log" >&2
    exit 1
}

unset DISPLAY QT_QPA_PLATFORM
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/run
export QT_ACCESSIBILITY=0 LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/out"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$work/sway.conf"

# sway will not run as root; as root it runs as nobody, and the program,
# wtype and grim reach its socket as root.
as=()
if [[ $(id -u) -eq 0 ]]; then
    chown -R 65534:65534 "$XDG_RUNTIME_DIR" "$work/sway.conf"
    chmod 755 "$work"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-*' -type s | head -1)
    ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc*' -type s | head -1)
    [[ -n "$socket" && -n "$ipc" ]] && break
    sleep 0.1
done
[[ -n "$socket" && -n "$ipc" ]] || fail "sway never started"
export WAYLAND_DISPLAY=${socket##*/} SWAYSOCK=$ipc

# The names of the windows on screen that are the program's own Wayland
# windows (an X client under Xwayland has no app_id).
windows() {
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(n):
    if n.get("app_id"):
        print(n["name"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
window() {
    for _ in $(seq 150); do
        windows | grep -qx "$1" && return 0
        sleep 0.2
    done
    return 1
}
gone() {
    for _ in $(seq 150); do
        windows | grep -qx "$1" || return 0
        sleep 0.2
    done
    return 1
}
# wtype's keyboard is new at every run: Qt needs a moment to take its keymap
# before the first key.
keys() {
    local args=(-s 700)
    for k in "$@"; do
        case $k in
            alt+*) args+=(-M alt "${k#alt+}" -m alt) ;;
            ctrl+*) args+=(-M ctrl "${k#ctrl+}" -m ctrl) ;;
            key:*) args+=(-k "${k#key:}") ;;
            *) args+=("$k") ;;
        esac
        args+=(-s 300)
    done
    wtype "${args[@]}"
}
# How many pixels of the screen have exactly this colour.
count() {
    grim "$work/screen.png"
    convert "$work/screen.png" -depth 8 rgb:- | python3 -c '
import sys
want = bytes(int(v) for v in sys.argv[1:4])
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == want))' "$@"
}
file_appears() {
    for _ in $(seq 150); do
        [[ -s "$1" ]] && return 0
        sleep 0.2
    done
    return 1
}

title="Quenmar $("$program" --version | sed -n 's/^quenmar //p')"
"$program" >"$work/program.log" 2>&1 &
pid=$!
window "$title" || fail "the window never appeared as a Wayland window"

keys 3
sleep 1
walls=$(count 255 128 64)
((walls > 5000)) || fail "a digit drew no maze ($walls wall pixels)"

keys alt+m s
sleep 8
green=$(count 64 255 64)
blue=$(count 64 64 255)
((green + blue > 1000)) || fail "Solve showed no route ($green green, $blue blue pixels)"

keys alt+g n
window "Maze by Number" || fail "Maze by Number never opened"
keys ctrl+a 1 key:Tab ctrl+a 1134 key:Return
gone "Maze by Number" || fail "Maze by Number stayed open"
# Maze 1134 of size 1: its route starts Up Up Up Right Right.
keys key:Up key:Up key:Up key:Right key:Right
sleep 1
trail=$(count 220 20 140)
((trail > 300)) || fail "the arrow keys drew no trail ($trail trail pixels)"

keys ctrl+e
window "Export" || fail "Export never opened"
keys ctrl+a "$work/out/maze.png" key:Return
window "PNG Picture Size" || fail "Export never asked the picture's size"
keys ctrl+a 300 key:Return
file_appears "$work/out/maze.png" || fail "Export wrote nothing"
pngcheck -q "$work/out/maze.png" || fail "the exported PNG does not read back"
[[ $(identify -format %w "$work/out/maze.png") == 300 ]] || fail "the PNG is not 300 pixels across"

# The preview takes the window's place: the maze drawn on a page.
shown=$(count 255 128 64)
keys alt+f v
sleep 2
inPreview=$(count 255 128 64)
cp "$work/screen.png" "${QUENMAR_WAYLAND_SHOTS:-$work}/preview.png" 2>/dev/null || true
keys key:Escape
sleep 1
windows | grep -qx "$title" || fail "the window went with the preview"
after=$(count 255 128 64)
((inPreview > 0 && inPreview != shown)) || fail "Print Preview showed no page ($inPreview wall pixels)"
((after == shown)) || fail "Escape did not bring the maze back ($after wall pixels, $shown before)"

keys alt+f x
status=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
grep -qi "xcb\|could not\|abort" "$work/program.log" && fail "the program complained: $(cat "$work/program.log")"
echo "wayland session: maze, route, Maze by Number, trail, Export, Print Preview, exit 0 ($walls wall, $((green + blue)) route, $trail trail pixels)"
