#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the window costs while nothing changes: a solved size 9 maze in a
# 1600 x 1000 window on a virtual X display, the program's processor time over
# 10 seconds as a share of one core, beside the floor measured over the same
# seconds: a bare Qt window of the same size with a 15 ms timer and nothing
# else. The target: the program within 1.3 times the floor.
# Usage: window-at-rest.sh PROGRAM BARE_TIMER_WINDOW [SECONDS]
set -euo pipefail
program=$1
bare=$2
seconds=${3:-10}

if [[ "${QUENMAR_AT_REST_INNER:-}" != 1 ]]; then
    export QUENMAR_AT_REST_INNER=1
    exec xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill $pid $floor 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb

# The virtual display may still be starting on a busy machine.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

title="Quenmar $("$program" --version | sed -n 's/^quenmar //p')"
"$bare" &
floor=$!
"$program" &
pid=$!
for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [[ -n "$wid" ]] && break
    sleep 0.1
done
xdotool windowsize --sync "$wid" 1600 1000 || true
xdotool windowfocus --sync "$wid" || true
for k in alt+g 9; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
for k in alt+m s; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
sleep 12  # the whole route is drawn by then

# Time on a processor in nanoseconds, all threads: finer than the tick counts.
oncpu() {
    local sum=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        sum=$((sum + $(cut -d' ' -f1 "$t")))
    done
    echo "$sum"
}
p0=$(oncpu "$pid"); f0=$(oncpu "$floor")
sleep "$seconds"
p1=$(oncpu "$pid"); f1=$(oncpu "$floor")
awk -v p=$((p1 - p0)) -v f=$((f1 - f0)) -v s="$seconds" 'BEGIN {
    printf "at rest over %d s: program %.3f %% of a core, bare 15 ms timer window %.3f %%, ratio %.2f\n",
           s, 100 * p / 1e9 / s, 100 * f / 1e9 / s, p / f }'
