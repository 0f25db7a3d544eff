#!/usr/bin/env python3
"""Checks vtclock-zones against the system's tz database, as zdump reads it.

For every zone of the catalogue and the year ahead: the second before and the second
of each transition, and one instant every two weeks, must show the local time that
zdump gives. Every other instant is asked of a program started now, the rest of one
that was started three years ago and has refitted its rules since. The catalogue is
built from the real "now", so this test is about the tzdata installed here and
nothing else.
"""
import datetime
import os
import subprocess
import sys
import time

DAY = 86400
MARGIN = 600  # the tool builds its catalogue a little after our "now"


def zdump_transitions(zoneinfo, zones, lo, hi):
    """zone -> sorted [(utc seconds, gmtoff after it)] between lo and hi."""
    found = {zone: [] for zone in zones}
    for start in range(0, len(zones), 100):
        chunk = zones[start:start + 100]
        paths = [os.path.join(zoneinfo, zone) for zone in chunk]
        out = subprocess.run(["zdump", "-v", "-t", f"{lo},{hi}"] + paths, check=True,
                             capture_output=True, text=True).stdout
        for line in out.splitlines():
            if "gmtoff=" not in line:
                continue
            path, rest = line.split(None, 1)
            zone = os.path.relpath(path, zoneinfo)
            ut_text = rest.split(" UT = ")[0]
            ut = datetime.datetime.strptime(ut_text, "%a %b %d %H:%M:%S %Y").replace(
                tzinfo=datetime.timezone.utc)
            gmtoff = int(line.rsplit("gmtoff=", 1)[1])
            found[zone].append((int(ut.timestamp()), gmtoff))
    return found


def offset_at(transitions, t, fallback):
    offset = fallback
    for at, gmtoff in transitions:
        if at > t:
            break
        offset = gmtoff
    return offset


def main():
    tool = sys.argv[1]
    zoneinfo = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
    now = int(time.time())
    first, last = now + MARGIN, now + 365 * DAY

    listing = subprocess.run([tool], check=True, capture_output=True, text=True).stdout
    zones = [line.split("\t")[1] for line in listing.splitlines()]
    # zdump -v lists both sides of each transition; a long look back gives the
    # offset in force when the window opens.
    history = zdump_transitions(zoneinfo, zones, now - 200 * 365 * DAY, last + DAY)

    expected = {}  # instant -> {zone: expected local text}
    for zone in zones:
        points = set(range(first, last, 14 * DAY))
        for at, _ in history[zone]:
            points.update(t for t in (at - 1, at) if first <= t <= last)
        for t in points:
            local = t + offset_at(history[zone], t, 0)
            text = datetime.datetime.fromtimestamp(local, datetime.timezone.utc).strftime(
                "%Y-%m-%dT%H:%M:%S")
            expected.setdefault(t, {})[zone] = text

    def stamp(t):
        return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime(
            "%Y-%m-%dT%H:%M:%SZ")

    long_ago = ["--started", stamp(now - 3 * 365 * DAY)]
    failures = 0
    checks = 0
    for i, t in enumerate(sorted(expected)):
        started = long_ago if i % 2 else []
        out = subprocess.run([tool, *started, "--at", stamp(t)], check=True,
                             capture_output=True, text=True).stdout
        shown = {f[1]: f[8] for f in (line.split("\t") for line in out.splitlines())}
        for zone, want in expected[t].items():
            checks += 1
            if shown.get(zone) != want:
                failures += 1
                if failures <= 40:
                    print(f"MISMATCH {zone} at {stamp(t)} {' '.join(started)}: "
                          f"clock {shown.get(zone)}, tzdata {want}")
    print(f"crosscheck: {len(zones)} zones, {len(expected)} instants, {checks} checks")
    print(f"{checks - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
