#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page as a blind player meets it: Chromium in a real window, Orca
# listening, the maze reached by Tab and played by arrow keys. Orca must
# name the maze, pass its keys to it, and say the window's lines.
# Usage: orca-page.sh PAGE.html
set -euo pipefail
page=$(realpath "$1")

sessions=$(dirname "$0")/../session
listener="orca page"
source "$sessions/listening.sh"
source "$sessions/x-session.sh" "$@"
trap 'stop_all; sleep 1; rm -rf "$work"' EXIT  # Chromium takes a moment to go
source "$sessions/orca-setup.sh"

sandbox=()
[[ $(id -u) == 0 ]] && sandbox=(--no-sandbox)  # Chromium will not start as root without it
chromium "${sandbox[@]}" --force-renderer-accessibility --no-first-run --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/chromium" --window-size=1100,1000 --lang=en-US \
    "file://$page#size=1&number=1134" >"$work/chromium.log" 2>&1 &
helpers+=($!)
browser=""
for _ in $(seq 150); do
    browser=$(xdotool search --onlyvisible --class chromium 2>/dev/null | head -1 || true)
    [[ -n "$browser" ]] && break
    sleep 0.2
done
[[ -n "$browser" ]] || fail "Chromium's window never appeared"
# The page is loaded once its live region says the maze.
heard "^Size 1 maze, number 1134, 80 rooms"
xdotool windowactivate --sync "$browser" 2>/dev/null || true

# Tab through the controls to the maze, after the last download button.
for _ in $(seq 40); do
    xdotool key Tab
    sleep 0.4
    grep -q "Download PNG" "$spoken" && break
done
grep -q "Download PNG" "$spoken" || fail "Tab never reached the download buttons"
: >"$spoken"
xdotool key Tab
heard "^Round maze\. *$"
heard "Arrow keys draw a trail from the centre"
heard "^Focus mode"

: >"$spoken"
xdotool key Left
heard "^wall$"
xdotool key Up
heard "^ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in$"
xdotool key w
heard "^ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in, 1 step taken, 19 steps to the exit$"
# The keys went to the maze, not to Orca's reading of the page.
if grep -Eq "push button|check box|combo box" "$spoken"; then
    fail "the arrow keys moved Orca through the page instead of the trail"
fi
echo "orca page: Orca named the maze, passed its keys and said its lines"
