#!/usr/bin/env bash
# Runs a command in a Wayland session: Weston, with Xwayland, in an X server of its own.
# Usage, in an X server with no window manager:
#   VTCLOCK_NO_WM=1 tests/x11/with-x-server.sh with-weston.sh COMMAND [ARGS...]
#
# Weston's headless backend has no seat, so nothing could press a key or a button there
# (and Xwayland 22 crashes on the first XTest event without one). Its X11 backend has
# one: Weston's output is a window at the outer server's top left corner, and input
# sent to that server with xdotool reaches Weston as a person's would, and through it
# the clients, Xwayland's included; screen and output share their coordinates. The
# output leaves a strip of the screen free at the right and the bottom, for the pointer
# to come into the output from: Weston follows the pointer only once it has entered.
# The command sees the session as a program started in it would (WAYLAND_DISPLAY,
# DISPLAY of Xwayland, XDG_RUNTIME_DIR) and gets the outer server in
# VTCLOCK_OUTER_DISPLAY, to send input to and take screenshots of.
set -euo pipefail

outer="$DISPLAY"
runtime=$(mktemp -d)
chmod 700 "$runtime"
log="$runtime/weston.log"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "${VTCLOCK_WESTON_LOG:-}" ]; then
        cp "$log" "$VTCLOCK_WESTON_LOG" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

margin=16
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }')
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so \
    --width=$((width - margin)) --height=$((height - margin)) --socket=wayland-vtclock --xwayland \
    --idle-time=0 --log="$log" >/dev/null 2>&1 &
weston_pid=$!

# Weston names Xwayland's display in its log once its output is up and it listens
# there (Xwayland itself starts on the first X client).
inner=""
for _ in $(seq 200); do
    inner=$(grep -o 'xserver listening on display :[0-9]*' "$log" 2>/dev/null | grep -o ':[0-9]*' || true)
    [ -n "$inner" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$inner" ]; then
    echo "with-weston: Weston did not start with Xwayland in 10 s" >&2
    cat "$log" >&2 || true
    exit 1
fi

# The pointer comes in from the free strip, as a hand brings it.
xdotool mousemove $((width - 2)) $((height - 2))
sleep 0.1
xdotool mousemove $((width / 2)) $((height / 2))

export VTCLOCK_OUTER_DISPLAY="$outer"
export XDG_RUNTIME_DIR="$runtime"
export WAYLAND_DISPLAY=wayland-vtclock
export XDG_SESSION_TYPE=wayland
export DISPLAY="$inner"
unset QT_QPA_PLATFORM  # the program chooses, as it does in a real session
"$@"
