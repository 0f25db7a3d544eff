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
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# A window mapped before the window manager manages windows is taken in late. A probe
# window (xev's) is mapped, and the manager is ready once it has framed it.
xev -geometry 1x1+0+0 -name vtclock-wm-probe >/dev/null 2>&1 &
probe=$!
ready=""
for _ in $(seq 200); do
    if xprop -name vtclock-wm-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
        ready=1
        break
    fi
    sleep 0.05
done
kill "$probe" 2>/dev/null || true
wait "$probe" 2>/dev/null || true
if [ -z "$ready" ]; then
    echo "with-x-server: the window manager did not take a window in 10 s" >&2
    exit 1
fi

"$@"
