#!/usr/bin/env bash
# Runs a command in a fresh X server (Xvfb) with a window manager (openbox), as a
# person's desktop would have one. Usage: with-x-server.sh COMMAND [ARGS...]
# VTCLOCK_SCREEN sets the screen's size (1024x768x24 unless set); VTCLOCK_NO_WM=1 leaves
# the window manager out (a nested compositor is the only client).
set -euo pipefail

# Xvfb picks a display number nobody uses and tells it (-displayfd), so test runs in
# parallel never share a server.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${VTCLOCK_SCREEN:-1024x768x24}" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$numberfile"
}
trap cleanup EXIT
for _ in $(seq 200); do
    [ -s "$numberfile" ] && break
    sleep 0.05
done
display=$(head -n 1 "$numberfile")
if [ -z "$display" ]; then
    echo "with-x-server: Xvfb did not start" >&2
    exit 1
fi

export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
if [ "${VTCLOCK_NO_WM:-}" = 1 ]; then
    "$@"
    exit
fi
# A window mapped before the window manager manages windows is taken in late. A probe
# window (xev's) is mapped, and the manager is ready once it has framed it. Under a
# loaded machine (the sanitizer run) openbox has once not framed it in 10 s: it gets 20,
# and then a second start, its own output kept to be shown if that fails too.
wmlog=$(mktemp)
trap 'cleanup; rm -f "$wmlog"' EXIT
manager_frames_a_window() {
    openbox --sm-disable >>"$wmlog" 2>&1 &
    wm=$!
    xev -geometry 1x1+0+0 -name vtclock-wm-probe >/dev/null 2>&1 &
    local probe=$! framed=1 deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if xprop -name vtclock-wm-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
            framed=0
            break
        fi
        sleep 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return "$framed"
}
if ! manager_frames_a_window; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    if ! manager_frames_a_window; then
        echo "with-x-server: the window manager did not take a window in 20 s, twice" >&2
        cat "$wmlog" >&2
        exit 1
    fi
fi

"$@"
