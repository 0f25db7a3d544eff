#!/usr/bin/env bash
# Starts a D-Bus session with the accessibility bus, the clock with one saved clock,
# and reads the clock's accessibility tree as a screen reader would (atspi_test.py).
# Run inside with-x-server.sh. Usage: atspi_test.sh VTCLOCK ZONEINFO [LOCALE LOCAL_NAME]
# (under LOCALE, the local clock is read as LOCAL_NAME).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/vtclock"
printf '5\r\nT\r\nMumbai desk\r\n' > "$work/VtClock.cfg"
export TZDIR=$2 TZ=UTC LC_ALL=${3:-C} VTCLOCK_LOCAL_NAME=${4:-Local time}
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    # Qt reads the accessibility bus from the session; this says a reader is there.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$1/vtclock" 2>/dev/null &
    clock=$!
    xdotool search --sync --onlyvisible --class vtclock >/dev/null
    status=0
    /usr/bin/python3 "$2/atspi_test.py" || status=$?
    kill "$clock" "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status' bash "$work" "$here"
