#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack, checked by lintian, the
# desktop entry and the AppStream metadata validated, installed with apt-get, started
# from /usr/bin under Xvfb, and purged again, leaving nothing behind.
# The install goes into this machine's /usr: it runs under CI (CI=true), or where asked
# for (VTCLOCK_PACKAGE_INSTALL=1), never over a vtclock the machine already has, and an
# interrupted run purges what it installed. Needs root for that.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
failures=0
checks=0
expect() {
    checks=$((checks + 1))
    if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vtclock_*_"$(dpkg --print-architecture)".deb)
expect "cpack makes $(basename "$deb")" '[ -f "$deb" ]'

lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root" || true)
[ -n "$lintian_out" ] && echo "$lintian_out"
expect "lintian reports no error" '! grep -q "^E:" <<<"$lintian_out"'
expect "lintian reports no warning" '! grep -q "^W:" <<<"$lintian_out"'

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/vtclock usr/bin/vtclock-zones usr/share/applications/vtclock.desktop \
            usr/share/icons/hicolor/32x32/apps/vtclock.png usr/share/man/man1/vtclock.1.gz \
            usr/share/man/man1/vtclock-zones.1.gz usr/share/doc/vtclock/copyright \
            usr/share/metainfo/example.halcyra.VantriClock.metainfo.xml; do
    expect "the package holds /$path" 'grep -q " \./$path\$" <<<"$contents"'
done
depends=$(dpkg-deb -f "$deb" Depends)
expect "it depends on tzdata, its fonts and the Qt libraries" \
    'grep -q tzdata <<<"$depends" && grep -q fonts-liberation <<<"$depends" && grep -q libqt6widgets6 <<<"$depends"'
recommends=$(dpkg-deb -f "$deb" Recommends)
expect "it recommends a CJK font and Qt's translations" \
    'grep -q fonts-noto-cjk <<<"$recommends" && grep -q qt6-translations-l10n <<<"$recommends"'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
expect "the desktop entry is valid" \
    'desktop-file-validate "$work/root/usr/share/applications/vtclock.desktop"'
expect "the AppStream metadata is valid" \
    'appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml >/dev/null'

if [ "${CI:-}" != true ] && [ "${VTCLOCK_PACKAGE_INSTALL:-}" != 1 ]; then
    echo "skipped: installing into /usr (runs under CI=true, or with VTCLOCK_PACKAGE_INSTALL=1)"
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit
fi
if dpkg -s vtclock >/dev/null 2>&1; then
    echo "FAIL: vtclock is installed on this machine already; it is left as it is"
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
trap 'apt-get purge -y vtclock >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
apt-get install -y --no-install-recommends "$deb" >/dev/null 2>&1 ||
    apt-get install -y --no-install-recommends "$deb"
expect "apt-get installs it" 'dpkg -s vtclock >/dev/null 2>&1'
# What the package pulls in alone writes Arabic (DejaVu): the Arabic translation reads
# without a recommended package.
arabic=$(fc-list :lang=ar file 2>/dev/null | cut -d: -f1 || true)
dejavu=$(dpkg -L fonts-dejavu-core)
expect "a font it depends on writes Arabic" 'grep -qxF -f <(echo "$arabic") <<<"$dejavu"'
# Whole outputs first: grep -q leaves early, and the writer's broken pipe would fail
# the pipeline.
manual=$(MANPAGER=cat man vtclock-zones 2>/dev/null || true)
expect "man vtclock-zones works" 'grep -q -- "--started" <<<"$manual"'
zones=$(/usr/bin/vtclock-zones || true)
expect "the installed vtclock-zones lists the zones" 'grep -q "Europe/Berlin" <<<"$zones"'

# Started as a person starts it: its clocks go to the per-user file.
home="$work/home"
mkdir -p "$home/.config/vtclock"
printf '1\r\nT\r\npackaged\r\n' > "$home/.config/vtclock/VtClock.cfg"
HOME=$home XDG_CONFIG_HOME="" "$here/../x11/with-x-server.sh" bash -c '
    /usr/bin/vtclock 2>/dev/null &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --class vtclock >/dev/null
    wid=$(xdotool search --onlyvisible --class vtclock | head -1)
    # The window takes its saved clocks as it starts: waited for, five seconds at most.
    for _ in $(seq 100); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$WIDTH" = 130 ] && break
        sleep 0.05
    done
    echo "$WIDTH" > "$0/width"
    kill -TERM "$pid"
    wait "$pid"' "$work"
expect "the installed clock starts with its saved clock" '[ "$(cat "$work/width")" = 130 ]'
expect "its clocks are saved to the per-user file" \
    '[ "$(cat "$home/.config/vtclock/VtClock.cfg")" = "$(printf "1\r\nT\r\npackaged\r")" ]'
expect "nothing was written beside the installed program" '[ ! -e /usr/bin/VtClock.cfg ]'

apt-get purge -y vtclock >/dev/null 2>&1
expect "apt-get purge removes it" '! dpkg -s vtclock >/dev/null 2>&1'
leftovers=$(grep -E " \./usr/" <<<"$contents" | grep -v "/$" | awk '{print $6}' | sed 's|^\.||' |
            while read -r f; do [ -e "$f" ] && echo "$f"; done || true)
expect "nothing of it is left behind" '[ -z "$leftovers" ]'

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
