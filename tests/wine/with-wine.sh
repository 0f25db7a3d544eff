#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix of its own (WINEPREFIX exported), its server
# started before and ended after, and the prefix removed:
#
#   tests/wine/with-wine.sh COMMAND [ARG...]
#
# Every Wine step runs under a time limit that ends its process group and the server, so
# nothing hangs a test run. Making a prefix has failed on a fresh test machine ("could
# not load kernel32.dll", exit 53, seen with a low limit of open files and with a prefix
# left half made by a killed boot): the limit is raised, and a failed boot is tried again
# in a new prefix, with Wine's own output printed. If Wine still cannot start, the run
# fails; a person may skip it with VTCLOCK_SKIP_WINE=1 (exit 77, "skipped"), never CI.
set -euo pipefail

export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko prompts
# Wine keeps a descriptor for many of a prefix's files.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true

export WINEPREFIX=""
log=$(mktemp)
stop() {
    [ -n "$WINEPREFIX" ] || return 0
    timeout -k 5 20 wineserver -k 2>/dev/null || true
    timeout -k 5 20 wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    WINEPREFIX=""
}
trap 'stop; rm -f "$log"' EXIT

# The server runs for the whole session, started here with its output elsewhere: one
# that a test started would hold ctest's output pipe open after the test ended.
boot() {
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vtclock-wine.XXXXXX")
    timeout -k 5 60 wineserver -p >>"$log" 2>&1 &&
        WINEDEBUG=err+all,fixme-all timeout -k 10 240 wine wineboot -i >>"$log" 2>&1
}
booted=false
for attempt in 1 2 3; do
    if boot; then
        booted=true
        break
    fi
    echo "with-wine: Wine did not start (attempt $attempt of 3); its output:" >&2
    tail -n 20 "$log" >&2
    : >"$log"
    stop
done
if ! $booted; then
    if [ "${VTCLOCK_SKIP_WINE:-}" = 1 ] && [ "${CI:-}" != true ]; then
        echo "SKIPPED: Wine cannot make a prefix on this machine (VTCLOCK_SKIP_WINE=1)" >&2
        exit 77
    fi
    echo "with-wine: Wine cannot make a prefix on this machine; the Windows tests did not run" >&2
    exit 1
fi

status=0
"$@" || status=$?
exit "$status"
