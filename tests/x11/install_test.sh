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
expect "the installed program shows its window" 'timeout 20 xdotool search --sync --onlyvisible --class vtclock >/dev/null'
kill -TERM "$pid"
wait "$pid" || true
expect "it saved its clocks beside itself" '[ -f "$prefix/bin/VtClock.cfg" ]'

# An installed copy whose folder cannot be written keeps its clocks in the user's
# configuration folder: the folder is mounted read-only in a mount namespace of its own
# (root can write anywhere else). Where that is not allowed, the check is left out.
home=$(mktemp -d)
errors=$(mktemp)
run_read_only() {  # runs the installed clock once with its folder, and $1 too, read-only
    HOME="$home" XDG_CONFIG_HOME="" unshare -m sh -c '
        for folder in "$1/bin" $2; do
            mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder" || exit 1
        done
        "$1/bin/vtclock" 2>"$3" &
        pid=$!
        timeout 20 xdotool search --sync --onlyvisible --class vtclock >/dev/null
        kill -TERM "$pid"
        wait "$pid"' sh "$prefix" "${1:-}" "$errors" || true
}
checks=11
skipped=0
if unshare -m true 2>/dev/null; then
    # No file of the user's yet: the one beside the program is read, the user's written.
    printf '  7\r\nT\r\nbeside\r\n' > "$prefix/bin/VtClock.cfg"
    run_read_only
    expect "a read-only program folder's file is read, and saved to ~/.config/vtclock" \
        '[ "$(cat "$home/.config/vtclock/VtClock.cfg")" = "$(printf "7\r\nT\r\nbeside\r")" ]'
    # Once the user has a file, that one.
    printf '  5\r\nF\r\nkept\r\n' > "$home/.config/vtclock/VtClock.cfg"
    run_read_only
    expect "a read-only program folder keeps the clocks in ~/.config/vtclock" \
        '[ "$(cat "$home/.config/vtclock/VtClock.cfg")" = "$(printf "5\r\nF\r\nkept\r")" ]'
    # The home read-only as well: the save at close fails, and says why in the system's
    # words, not as a write-protected file.
    printf '  5\r\nF\r\nkept\r\n' > "$home/.config/vtclock/VtClock.cfg"
    run_read_only "$home"
    expect "a read-only file system is told as such" \
        'grep -q "not saved to .*: Read-only file system" "$errors"'
else
    echo "skipped: no mount namespace for a read-only program folder"
    checks=8
    skipped=1
fi
rm -rf "$home" "$errors"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ] || exit 1
# Checks left out make the run a skip for ctest (SKIP_RETURN_CODE), not a pass.
[ "$skipped" -eq 0 ] || exit 77
