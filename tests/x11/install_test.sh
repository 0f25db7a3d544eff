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

# An installed copy whose folder cannot be written keeps its clocks in the user's
# configuration folder: the folder is mounted read-only in a mount namespace of its own
# (root can write anywhere else). Where that is not allowed, the check is left out.
home=$(mktemp -d)
mkdir -p "$home/.config/vtclock"
printf '  5\r\nF\r\nkept\r\n' > "$home/.config/vtclock/VtClock.cfg"
checks=9
if unshare -m true 2>/dev/null; then
    HOME="$home" XDG_CONFIG_HOME="" unshare -m sh -c '
        mount --bind "$1/bin" "$1/bin" && mount -o remount,bind,ro "$1/bin" || exit 1
        "$1/bin/vtclock" 2>/dev/null &
        pid=$!
        xdotool search --sync --onlyvisible --class vtclock >/dev/null
        kill -TERM "$pid"
        wait "$pid"' sh "$prefix" || true
    expect "a read-only program folder keeps the clocks in ~/.config/vtclock" \
        '[ "$(cat "$home/.config/vtclock/VtClock.cfg")" = "$(printf "5\r\nF\r\nkept\r")" ]'
else
    echo "skipped: no mount namespace for a read-only program folder"
    checks=8
fi
rm -rf "$home"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
