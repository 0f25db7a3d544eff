#!/usr/bin/env bash
# Runs a command in a fresh X server (Xvfb) with a window manager (openbox), as a
# person's desktop would have one. Usage: with-x-server.sh COMMAND [ARGS...]
# VTCLOCK_SCREEN sets the screen's size (1024x768x24 unless set).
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
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager announces itself on the root window as it starts, and lists the
# desktops once it manages windows; a window mapped before that is taken in late.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= [1-9]' && break
    sleep 0.05
done
sleep 0.2

export QT_QPA_PLATFORM=xcb
"$@"
