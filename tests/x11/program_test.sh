#!/usr/bin/env bash
# The program as the desktop starts and ends it: a termination signal is a close request,
# so the clocks are saved; a second copy starts beside a hung or killed first one; the
# command line. Run inside with-x-server.sh. Usage: program_test.sh VTCLOCK
set -euo pipefail

vtclock=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy beside its own settings file, as the program keeps them.
cp "$vtclock" "$work/vtclock"

failures=0
# Whether the process shows a window within 15 s. (xdotool's own --sync gives up with an
# X error when a window vanishes under its search, as a killed copy's does.)
shows_window() {
    for _ in $(seq 75); do
        xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -q . && return 0
        sleep 0.2
    done
    return 1
}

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

# A second start whose first copy does not answer (stopped, as a hung one) starts as
# usual; so does one whose first copy was killed, leaving its socket behind.
printf '' > "$work/VtClock.cfg"
"$work/vtclock" 2>/dev/null &
first=$!
shows_window "$first"
kill -STOP "$first"
"$work/vtclock" 2>/dev/null &
second=$!
if shows_window "$second"; then
    echo "ok: a hung first copy does not keep a second from starting"
else
    echo "FAIL: no window of the second copy beside a hung first"; failures=$((failures + 1))
fi
kill -KILL "$first" "$second"
wait "$first" "$second" 2>/dev/null || true
"$work/vtclock" 2>/dev/null &
third=$!
if shows_window "$third"; then
    echo "ok: a copy killed a moment ago keeps none from starting"
else
    echo "FAIL: no window after a killed copy"; failures=$((failures + 1))
fi
kill -TERM "$third"
wait "$third" || true

# The command line: --help and --version answer without a window, even without a
# display, and touch no settings file; an unknown option is an error.
rm -f "$work/VtClock.cfg"
help=$(env -u DISPLAY "$work/vtclock" --help 2>&1) && version=$(env -u DISPLAY "$work/vtclock" --version 2>&1)
status=0
env -u DISPLAY "$work/vtclock" --bogus >/dev/null 2>"$work/stderr" || status=$?
if grep -q -- '--version' <<<"$help" && grep -q '^vtclock 1\.' <<<"$version" &&
    [ ! -e "$work/VtClock.cfg" ]; then
    echo "ok: --help and --version print and exit"
else
    echo "FAIL: --help/--version: $help / $version"; failures=$((failures + 1))
fi
"$work/vtclock" --bogus 2>"$work/stderr" >/dev/null && status=0 || status=$?
if [ "$status" -ne 0 ] && grep -qi "unknown option" "$work/stderr" && [ ! -e "$work/VtClock.cfg" ]; then
    echo "ok: an unknown option says so and fails"
else
    echo "FAIL: --bogus: exit $status:"; cat "$work/stderr"; failures=$((failures + 1))
fi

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

echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
