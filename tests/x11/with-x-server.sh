#!/usr/bin/env bash
# Runs a command in a fresh X server (Xvfb) with a window manager (openbox), as a
# person's desktop would have one. Usage: with-x-server.sh COMMAND [ARGS...]
set -euo pipefail

# A display number nobody uses, so parallel test runs do not meet.
display=$(( 100 + RANDOM % 800 ))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$(( display + 1 ))
done

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=":$display"
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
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
