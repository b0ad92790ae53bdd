#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program under valgrind's memcheck on a virtual X display and
# uses it as a person would, with key events only: size 9, Solve and a few
# ticks, Save, a trail by the arrow keys, Export, a worksheet saved as a
# PDF, Print Setup, Print Preview, Print to a PDF file, About, then Exit
# from the File menu.
# Fails on any invalid read, write or free, or an unclean exit.
# Usage: memcheck-session.sh PROGRAM SUPPRESSIONS
set -euo pipefail
program=$1
suppressions=$2


fail() {
    echo "memcheck session: $*" >&2
    kill "$pid" 2>/dev/null || true
    cat "$work/memcheck.log" >&2 || true
    exit 1
}

source "$(dirname "$0")/x-session.sh" "$@"

valgrind --tool=memcheck --undef-value-errors=no --leak-check=no --error-exitcode=99 \
    --suppressions="$suppressions" --log-file="$work/memcheck.log" "$program" &
pid=$!

main=$(window "$(main_title "$program")") || fail "the window never appeared"
sleep 2
keys "$main" alt+g 9
keys "$main" alt+m s
sleep 1

keys "$main" ctrl+s
dialog=$(window "Save As") || fail "Save As never opened"
sleep 1
xdotool type --delay 30 "$work/maze.bmp"
keys "$dialog" Return
file_appears "$work/maze.bmp" || fail "the picture was not saved"
gone "Save As" || fail "Save As stayed open"

# A trail by the arrow keys, then File > Export as an SVG drawing.
keys "$main" Up Up Right Left Down Up
keys "$main" ctrl+e
dialog=$(window "Export") || fail "Export never asked for a name"
sleep 1
xdotool type --delay 30 "$work/maze.svg"
keys "$dialog" Return
file_appears "$work/maze.svg" || fail "the drawing was not exported"
gone "Export" || fail "the Export dialog stayed open"

# File > Worksheet, a check box ticked by its letter, saved as a PDF.
keys "$main" alt+f w
dialog=$(window "Worksheet") || fail "Worksheet never opened"
sleep 1
keys "$dialog" alt+d
sleep 1
keys "$dialog" alt+v
saving=$(window "Save Worksheet") || fail "the worksheet was never given a name"
sleep 1
xdotool type --delay 30 "$work/worksheet.pdf"
keys "$saving" Return
file_appears "$work/worksheet.pdf" || fail "the worksheet was not saved"
gone "Save Worksheet" || fail "the worksheet's file dialog stayed open"
sleep 1

# Print Setup: the PDF file printer (last in the list), to the file it offers.
keys "$main" alt+f r
dialog=$(window "Print Setup") || fail "Print Setup never opened"
sleep 1
keys "$dialog" End Return
gone "Print Setup" || fail "Print Setup stayed open"

# Print Preview in the window, zoomed in, then closed with Escape.
keys "$main" alt+f v
sleep 2
keys "$main" alt+i Escape
sleep 1

keys "$main" ctrl+p
dialog=$(window "Print") || fail "Print never opened"
sleep 1
keys "$dialog" Return
pdf=""
for _ in $(seq 150); do
    pdf=$(find "$work" -name '*.pdf' -size +0 | head -1)
    [[ -n "$pdf" ]] && break
    sleep 0.2
done
[[ -n "$pdf" ]] || fail "nothing was printed to a PDF file"

keys "$main" alt+h a
about=$(window "About Quenmar") || fail "About never opened"
sleep 1
keys "$about" Return
gone "About Quenmar" || fail "About stayed open"

keys "$main" alt+f x
status=0
wait "$pid" || status=$?
if [[ $status -ne 0 ]]; then
    fail "the program ended with status $status"
fi
if grep -qE "Invalid (read|write|free)|Mismatched free|Process terminating" "$work/memcheck.log"; then
    fail "memcheck found invalid memory use"
fi
echo "memcheck session: clean, exit 0"
