#!/usr/bin/python3
"""The clock as a screen reader reads it: the AT-SPI tree of the running program.

Run inside with-x-server.sh and a D-Bus session with the accessibility bus:
    atspi_test.sh VTCLOCK ZONEINFO [LOCALE LOCAL_NAME]
(this file is the reader's half: it starts the clock and walks its tree).
"""
import sys

import pyatspi

from vtprogram import Checks, Program, wait_for


def find_app(name, timeout=15):
    def app():
        return next((a for a in pyatspi.Registry.getDesktop(0)
                     if a is not None and a.name == name), None)
    return wait_for(app, timeout, every=0.2)


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    vtclock, zoneinfo, locale, local_name = (sys.argv[1:] + ["C", "Local time"])[:4]
    with Program(vtclock, zoneinfo, locale) as program:
        program.write_settings(b"5\r\nT\r\nMumbai desk\r\n")
        # Qt reads the accessibility bus from the session; this says a reader is there.
        program.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        clock = program.start()
        program.shows_window(clock)
        return read_tree(local_name)


def read_tree(local_name):
    check = Checks()

    app = find_app("vtclock")
    check(app is not None, "the program is in the accessibility tree")
    if app is None:
        return check.summary()
    clocks = {}
    for node, depth in walk(app):
        print("  " * depth + f"{node.getRoleName()} '{node.name}'")
        if node.getRoleName() == "label" and node.name != "Vantri.Clock":
            try:
                text = node.queryText().getText(0, -1)
            except NotImplementedError:
                text = None
            clocks[node.name] = text
    check("Mumbai desk, Test/Kolkata" in clocks, "the added clock is named by alias and zone",
          str(clocks))
    # The local clock's name is in the user's language; the saved alias as typed.
    check(local_name in clocks, "the local clock is named", str(clocks))
    shown = clocks.get("Mumbai desk, Test/Kolkata") or ""
    twelve_hours = shown[-2:] in ("AM", "PM") if local_name == "Local time" else ":" in shown
    check(len(shown) >= 5 and twelve_hours, "its text is the time it shows", repr(shown))
    local = clocks.get(local_name) or ""
    check(local.count(":") == 2, "the local clock's text has seconds", repr(local))
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
