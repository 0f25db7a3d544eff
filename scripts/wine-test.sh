#!/usr/bin/env bash
# Runs the Windows build's tests (build-windows, see scripts/test.sh) under Wine, in a
# prefix of their own (tests/wine/with-wine.sh): the core's unit tests, the registry
# source and the conversion against the system's, and vtclock-zones.exe on the
# registry's catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only the build is within reach (as drive D:), not the Unix file system: no tz
# database can be found, so what the Windows build shows comes from the registry.
exec tests/wine/with-wine.sh bash -c '
    rm -f "$WINEPREFIX/dosdevices/z:"
    ln -s "$PWD/build-windows" "$WINEPREFIX/dosdevices/d:"
    ctest --test-dir build-windows --output-on-failure --timeout 900'
