# SPDX-License-Identifier: MIT
# Helpers for driving the real program on a virtual X display with key
# events, sourced by the session tests with their arguments, after they
# define fail(). The test runs again inside a virtual display of its own,
# with a scratch home ($work) that goes when it ends.

if [[ -z "${DISPLAY:-}" || "${QUENMAR_SESSION_INNER:-}" != 1 ]]; then
    export QUENMAR_SESSION_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0

# The main window's title: the program's name and its version.
main_title() {
    echo "Quenmar $("$1" --version | sed -n 's/^quenmar //p')"
}
# Waits for a window whose title is exactly $1 and prints its id.
window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
keys() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    shift
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.4
    done
}
file_appears() {
    for _ in $(seq 300); do
        [[ -s "$1" ]] && return 0
        sleep 0.2
    done
    return 1
}

# The virtual display may still be starting on a busy machine.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no display"
