#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's file dialogs on a virtual X display: typing /proc/ into
# Save's and Export's name box lists that folder without reading any of its
# files (as root, /proc/kmsg waits for ever when read), and the dialog still
# answers Escape; then the program ends cleanly.
# Usage: file-dialog-session.sh PROGRAM
set -euo pipefail
program=$1

pid=""

fail() {
    echo "file dialog session: $*" >&2
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
    exit 1
}

source "$(dirname "$0")/x-session.sh" "$@"

"$program" &
pid=$!
main=$(window "$(main_title "$program")") || fail "the window never appeared"
sleep 1
for command in "ctrl+s Save As" "ctrl+e Export"; do
    read -r key title <<<"$command"
    keys "$main" "$key"
    dialog=$(window "$title") || fail "$title never opened"
    sleep 1
    xdotool type --delay 30 "/proc/"
    sleep 3
    keys "$dialog" Escape Escape
    gone "$title" || fail "$title froze on /proc/"
done
keys "$main" alt+f x
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "file dialog session: /proc/ listed without a freeze, exit 0"
