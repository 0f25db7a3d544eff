#!/usr/bin/env bash
# The program as the desktop ends it: a termination signal is a close request, so the
# clocks are saved. Run inside with-x-server.sh. Usage: program_test.sh VTCLOCK
set -euo pipefail

vtclock=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy beside its own settings file, as the program keeps them.
cp "$vtclock" "$work/vtclock"

failures=0
for signal in TERM INT HUP; do
    # Leading blanks are read but not written: a saved file is the proof of saving.
    printf '  1\r\nT\r\nNYC\r\n' > "$work/VtClock.cfg"
    "$work/vtclock" 2>"$work/stderr" &
    pid=$!
    if ! xdotool search --sync --onlyvisible --class vtclock >/dev/null; then
        echo "FAIL: no window appeared"; failures=$((failures + 1)); continue
    fi
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    saved=$(od -An -c "$work/VtClock.cfg" | tr -s ' ')
    if [ "$status" -eq 0 ] && [ "$(cat "$work/VtClock.cfg")" = "$(printf '1\r\nT\r\nNYC\r')" ]; then
        echo "ok: SIG$signal closes the window and saves the clocks"
    else
        echo "FAIL: SIG$signal: exit $status, file:$saved"; failures=$((failures + 1))
    fi
done

# Without any display: one line on standard error and a failure status, no core dump.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/vtclock" 2>"$work/stderr" || status=$?
lines=$(wc -l < "$work/stderr")
if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^vtclock: cannot open a display' "$work/stderr"; then
    echo "ok: without a display it says so and exits 1"
else
    echo "FAIL: without a display: exit $status, $lines lines:"; cat "$work/stderr"
    failures=$((failures + 1))
fi

echo "$((4 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
