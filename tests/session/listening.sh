# SPDX-License-Identifier: MIT
# What the sessions that listen to Orca share: the processes they start
# and how they stop them, and a failure that shows what Orca said. Sourced
# first, after the session names itself in $listener ("orca session").
pid=""
helpers=()

stop_all() {
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
    for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; done
    pkill -u "$(id -u)" -f "speech-dispatcher.*$work" 2>/dev/null || true
    [[ -n "${DBUS_SESSION_BUS_PID:-}" ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    return 0
}
fail() {
    echo "$listener: $*" >&2
    if [[ -s "${spoken:-}" ]]; then
        echo "--- what Orca said" >&2
        cat "$spoken" >&2
    fi
    [[ -n "${QUENMAR_ORCA_DEBUG:-}" ]] && cp "$work/orca.debug" "$QUENMAR_ORCA_DEBUG"
    stop_all
    exit 1
}
