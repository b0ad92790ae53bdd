# Helpers for driving the real program on a virtual X display with key
# events, sourced by the session tests. The caller defines fail().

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
