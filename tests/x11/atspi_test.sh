#!/usr/bin/env bash
# Starts a D-Bus session with the accessibility bus, in which atspi_test.py starts the
# clock with one saved clock and reads its accessibility tree as a screen reader would.
# Run inside with-x-server.sh. Usage: atspi_test.sh VTCLOCK ZONEINFO [LOCALE LOCAL_NAME]
# (under LOCALE, the local clock is read as LOCAL_NAME).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    status=0
    /usr/bin/python3 "$0/atspi_test.py" "$@" || status=$?
    kill "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status' "$here" "$@"
