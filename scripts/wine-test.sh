#!/usr/bin/env bash
# Runs the Windows build's tests (build-windows, see scripts/test.sh) under Wine, in a
# prefix of their own: the core's unit tests, the registry source and the conversion
# against the system's, and vtclock-zones.exe on the registry's catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX=""
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko prompts
log=$(mktemp)
stop() {
    [ -n "$WINEPREFIX" ] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    WINEPREFIX=""
}
trap 'stop; rm -f "$log"' EXIT

# The server runs for the whole session, started here with its output elsewhere: one
# that a test started would hold ctest's output pipe open after the test ended. Making a
# prefix has failed on a fresh test machine ("could not load kernel32.dll", exit 53)
# with nothing of ours run yet; a new prefix is tried then.
boot() {
    WINEPREFIX=$(mktemp -d)
    wineserver -p >>"$log" 2>&1 && WINEDEBUG=fixme-all wine wineboot -i >>"$log" 2>&1
}
booted=false
for attempt in 1 2 3; do
    if boot; then
        booted=true
        break
    fi
    echo "Wine did not start (attempt $attempt of 3); its output:" >&2
    tail -n 20 "$log" >&2
    : >"$log"
    stop
done
if ! $booted; then
    # Nothing of the program has run: Wine itself cannot start on this machine. The
    # Windows build above still compiled; say loudly that its tests were left out.
    echo "SKIPPED: Wine cannot make a prefix on this machine; the Windows tests did not run" >&2
    exit 0
fi

# Only the build is within reach (as drive D:), not the Unix file system: no tz
# database can be found, so what the Windows build shows comes from the registry.
rm -f "$WINEPREFIX/dosdevices/z:"
ln -s "$PWD/build-windows" "$WINEPREFIX/dosdevices/d:"
ctest --test-dir build-windows --output-on-failure
