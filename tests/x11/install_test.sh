#!/usr/bin/env bash
# `cmake --install` to a fresh prefix gives a program that starts, its icon and a valid
# desktop entry. Run inside with-x-server.sh. Usage: install_test.sh BUILD_DIR
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

failures=0
expect() {
    if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
desktop="$prefix/share/applications/vtclock.desktop"
expect "the program is installed" '[ -x "$prefix/bin/vtclock" ]'
expect "the zone listing tool is installed" '[ -x "$prefix/bin/vtclock-zones" ]'
expect "the icon is installed" '[ -f "$prefix/share/icons/hicolor/32x32/apps/vtclock.png" ]'
expect "the desktop entry is valid" 'desktop-file-validate "$desktop"'
expect "the desktop entry carries the file version" 'grep -qx "X-Vantri-FileVersion=1.0.0.21" "$desktop"'
expect "the desktop entry carries the product version" 'grep -qx "X-Vantri-ProductVersion=1.0.0.0" "$desktop"'

"$prefix/bin/vtclock" 2>/dev/null &
pid=$!
expect "the installed program shows its window" 'xdotool search --sync --onlyvisible --class vtclock >/dev/null'
kill -TERM "$pid"
wait "$pid" || true
expect "it saved its clocks beside itself" '[ -f "$prefix/bin/VtClock.cfg" ]'

echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
