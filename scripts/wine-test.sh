#!/usr/bin/env bash
# Runs the Windows build's tests (build-windows, see scripts/test.sh) under Wine, in a
# prefix of their own: the core's unit tests, the registry source and the conversion
# against the system's, and vtclock-zones.exe on the registry's catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko prompts
stop() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap stop EXIT
# The server runs for the whole session, started here with its output elsewhere: one
# that a test started would hold ctest's output pipe open after the test ended.
wineserver -p >/dev/null 2>&1
wine wineboot -i >/dev/null 2>&1
# Only the build is within reach (as drive D:), not the Unix file system: no tz
# database can be found, so what the Windows build shows comes from the registry.
rm -f "$WINEPREFIX/dosdevices/z:"
ln -s "$PWD/build-windows" "$WINEPREFIX/dosdevices/d:"
ctest --test-dir build-windows --output-on-failure
