#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind player's game with the real screen reader: Orca on the program's
# accessibility bus, speaking through speech-dispatcher into a file instead
# of a sound card, while key events play a known maze to its exit. The test
# passes when the file holds what a player must hear.
# Usage: orca-session.sh PROGRAM ROUTE_KEYS
set -euo pipefail
program=$1
route_keys=$2

listener="orca session"
source "$(dirname "$0")/listening.sh"

source "$(dirname "$0")/x-session.sh" "$@"
trap 'stop_all; rm -rf "$work"' EXIT

source "$(dirname "$0")/orca-setup.sh"

"$program" &
pid=$!
main=$(window "$(main_title "$program")") || fail "the window never appeared"
sleep 3
: >"$spoken"

# A digit key makes a maze.
keys "$main" 3
sleep 2
heard "^Size 3 maze, number [0-9]+, 208 rooms"
# Maze by Number: size 1, number 1134, whose route is known.
menu g n
dialog=$(window "Maze by Number") || fail "Maze by Number never opened"
keys "$dialog" ctrl+a 1 Tab ctrl+a 1 1 3 4 Return
gone "Maze by Number" || fail "Maze by Number stayed open"
sleep 2
# Back in the window, the maze is said as the view takes the focus, or as it
# is made, whichever the screen reader comes to first.
heard "(Round maze, size 1|Size 1 maze), number 1134, 80 rooms"
# A wall, a step and a step back, where am I, then the route to the exit.
keys "$main" Left Up Up Down w
heard "^wall"
heard "^ring 2 of 4, 9 o'clock, cell 12 of 16, open out, in"
heard "^back, ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in"
heard "^ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in, 3 steps taken, 19 steps to the exit"
keys "$main" Up Up Right Right Down Left Down Right Right Right Up Right Up Left Left \
    shift+Right Right Right Right
sleep 2
heard "^Solved! [0-9]+ s, 22 steps"
# Every step was said: three before W, W itself, and the route's steps but
# the last, which is the exit.
places=$(grep -cE "^(back, )?ring [0-9]+ of 4, " "$spoken" || true)
[[ $places -eq 22 ]] || fail "$places places said for 22"
# Solve, to its end, and taken back.
menu m s
sleep 5
heard "^Solution shown"
menu m s
sleep 5
heard "^Solution taken back"

# Previous Maze brings the solved maze back, said as a new one, then where
# its trail ends.
keys "$main" 2
heard "^Size 2 maze, number "
menu g p
heard "^Size 1 maze, number 1134, 80 rooms, difficulty 2 of 10, ring 4 of 4, 12 o'clock"
# A save says where the picture went.
keys "$main" ctrl+s
dialog=$(window "Save As") || fail "Save As never opened"
sleep 1
keys "$dialog" ctrl+a
xdotool type --delay 30 "$work/orca.bmp"
sleep 0.5
keys "$dialog" Return
gone "Save As" || fail "Save As stayed open"
for _ in $(seq 20); do [[ -s "$work/orca.bmp" ]] && break; sleep 0.5; done
[[ -s "$work/orca.bmp" ]] || fail "the Save As dialog closed but no picture was written"
heard "^Saved as orca.bmp"

# A size-9 maze whose route runs ten cells clockwise round the outer ring:
# each of those cells is said unlike the one before.
mapfile -t walk < <("$route_keys")
menu g n
dialog=$(window "Maze by Number") || fail "Maze by Number never opened"
keys "$dialog" ctrl+a 9 Tab ctrl+a $(echo "${walk[0]}" | sed 's/./& /g') Return
gone "Maze by Number" || fail "Maze by Number stayed open"
# Said as the view takes the focus, or as it is made, as above.
heard "^(Round maze, size 9|Size 9 maze), number ${walk[0]}, "
xdotool windowfocus --sync "$main" 2>/dev/null || true
for k in "${walk[@]:1}"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.15
done
sleep 3
outer=$(grep -E "^ring 20 of 20, " "$spoken" | tail -10)
[[ $(wc -l <<<"$outer") -eq 10 ]] || fail "ten steps round the outer ring were not all said"
[[ $(sort -u <<<"$outer" | wc -l) -eq 10 ]] || fail "neighbouring cells were said alike: $outer"
echo "--- ten clockwise steps round the outer ring"
echo "$outer"

# Generate > Long corridors, then a digit: the maze is said with its style
# and its difficulty.
menu g l
sleep 1
keys "$main" 4
heard "^Size 4 maze, number [0-9]+, [0-9]+ rooms, long corridors, difficulty [0-9]+ of 10"

# Print Setup's boxes are heard with what is chosen in them.
menu f r
heard "^Name: .+ combo box"
xdotool key Tab
heard "^Size: .+ combo box"
xdotool key Escape
sleep 1
# Items that open a dialog are read by their names, without the dots.
xdotool keydown alt key f keyup alt
sleep 1
xdotool key Down
sleep 1
xdotool key Down
heard "^Print\b"
xdotool key Escape
sleep 1
grep -n '\.\.\.' "$spoken" && fail "a menu item was read with its dots"

[[ -n "${QUENMAR_ORCA_SAID:-}" ]] && cp "$spoken" "$QUENMAR_ORCA_SAID"
menu f x
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "File > Exit left the program running"
status=0
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "orca session: Orca spoke the maze, every move, a wall, the exit, Solve, Previous Maze, a save, the outer ring and a maze's style"
