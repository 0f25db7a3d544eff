#!/usr/bin/env python3
"""The clock in a Wayland session, through Xwayland: started as in a real session (the
program itself chooses Xwayland), shown on the compositor's screen, dragged by its title
strip, its menu and the zone dialog used, closed from the menu; and what the compositor
decides (stacking above other windows, where a window first appears) reported, not
assumed. Input goes to the compositor as a person's would; the screen is read from the
compositor's output.

Run inside with-weston.sh:  wayland_test.py VTCLOCK ZONEINFO ARTIFACTS"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
from vtprogram import (Checks, Program, visible_windows, voluntary_switches,  # noqa: E402
                       wait_for)

VTCLOCK, ZONEINFO, ARTIFACTS = (os.path.abspath(a) for a in sys.argv[1:4])
OUTER = os.environ["VTCLOCK_OUTER_DISPLAY"]
CONVERT = shutil.which("convert-im6.q16") or "convert"
IMPORT = shutil.which("import-im6.q16") or "import"
TITLE_HEIGHT = 22
REST_SECONDS = 2
MOST_WAKEUPS = 60  # about one a second at rest; a fight with the compositor is thousands

check = Checks()


def run(*args, env=None):
    return subprocess.run(args, capture_output=True, text=True, env=env).stdout.strip()


def person(*args):
    """xdotool on the compositor's own display: input as a person gives it."""
    run("xdotool", *args, env=dict(os.environ, DISPLAY=OUTER))


def pause(seconds=0.2):
    """A person's pause between input events; what the program shows is waited for on
    the condition."""
    time.sleep(seconds)


def screenshot(name):
    path = os.path.join(ARTIFACTS, name + ".png")
    run(IMPORT, "-display", OUTER, "-window", "root", path)
    return path


def clock_panels():
    """The box (x, y, width, height) of the clock panels' blue on the compositor's
    screen, or None."""
    shot = screenshot("find")
    info = run(CONVERT, shot, "-fill", "black", "+opaque", "rgb(0,0,255)", "-fill", "white",
               "-opaque", "rgb(0,0,255)", "-trim", "info:-")
    found = re.search(r" (\d+)x(\d+) \d+x\d+\+(\d+)\+(\d+) ", info)
    if not found or int(found.group(1)) < 10:
        return None  # nothing blue: trimming leaves a pixel or two
    width, height, x, y = (int(v) for v in found.groups())
    return x, y, width, height


def both_clocks():
    """The panels' box once it holds the added clock beside the local one."""
    box = clock_panels()
    return box if box and box[2] > 100 else None


def moved_by(start, dx, dy):
    box = clock_panels()
    return box if box and abs(box[0] - start[0] - dx) <= 2 and abs(box[1] - start[1] - dy) <= 2 \
        else None


def main_window(pid):
    for window in visible_windows(pid):
        geometry = dict(line.split("=", 1) for line in
                        run("xdotool", "getwindowgeometry", "--shell", window).split())
        if int(geometry["HEIGHT"]) == 40:
            return window, int(geometry["WIDTH"])
    return None


def point(x, y):
    person("mousemove", str(x), str(y))
    pause()


def right_click(x, y):
    point(x, y)
    person("click", "3")


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    with Program(VTCLOCK, ZONEINFO) as program:
        process = program.start(stderr=subprocess.PIPE)
        check(program.shows_window(process),
              "started in a Wayland session, the clock shows a window through Xwayland")
        box = wait_for(clock_panels, timeout=10)
        if not check(box is not None, "the clock is on the compositor's screen"):
            return check.summary()
        screenshot("shown")
        print(f"note: the compositor placed the window at {box[0]},{box[1] - TITLE_HEIGHT}")

        supported = run("xprop", "-root", "_NET_SUPPORTED")
        if "_NET_WM_STATE_ABOVE" not in supported:
            print("note: this compositor's window manager offers no stacking above "
                  "(_NET_WM_STATE_ABOVE): the clock is stacked as any window")
        before = voluntary_switches(process.pid)
        time.sleep(REST_SECONDS)
        wakeups = voluntary_switches(process.pid) - before
        check(wakeups <= MOST_WAKEUPS, "the window rests whatever the compositor allows",
              f"{wakeups} wake-ups in {REST_SECONDS} s")

        # Dragged by the title strip: the compositor moves it.
        x, y = box[0] + 10, box[1] - TITLE_HEIGHT // 2
        point(x, y)
        person("mousedown", "1")
        for step in range(1, 11):
            pause(0.05)
            person("mousemove", str(x + 15 * step), str(y + 8 * step))
        pause()
        person("mouseup", "1")
        moved = wait_for(lambda: moved_by(box, 150, 80), timeout=5)
        if not check(moved is not None, "a drag on the title strip moves the window",
                     f"from {box[:2]} to {clock_panels()}"):
            screenshot("drag-failed")
        box = moved or clock_panels()
        screenshot("dragged")

        # The menu, then "Add clock" from it by its key.
        shown = len(visible_windows(process.pid))
        right_click(box[0] + box[2] // 2, box[1] + box[3] // 2)
        check(wait_for(lambda: len(visible_windows(process.pid)) > shown, timeout=5),
              "a right click opens the menu")
        screenshot("menu")
        person("key", "a")
        check(wait_for(lambda: (main_window(process.pid) or (0, 0))[1] > 70, timeout=5),
              "\"Add clock\" widens the window")
        box = wait_for(both_clocks, timeout=10)
        if not check(box is not None, "both clocks are on the screen"):
            return check.summary()

        # The zone dialog from the added clock's menu, a zone found by typing.
        right_click(box[0] + 10, box[1] + box[3] // 2)
        pause()
        person("key", "s")
        dialog = wait_for(lambda: len(visible_windows(process.pid)) > shown, timeout=5)
        check(dialog, "\"Select TimeZone\" opens the zone dialog")
        person("type", "--delay", "120", "kolkata")
        pause()
        screenshot("zone-dialog")
        person("key", "Return")
        check(wait_for(lambda: len(visible_windows(process.pid)) == shown, timeout=5),
              "Return takes the zone and closes the dialog")
        saved = wait_for(lambda: os.path.exists(program.settings) and
                         program.read_settings().count(b"\r\n") == 3, timeout=5)
        names = program.settings + ".zones"
        kept = wait_for(lambda: os.path.exists(names) and
                        re.search(rb"\t[^\t\n]*/Kolkata\n", open(names, "rb").read()), timeout=5)
        check(saved and kept, "the clock's new zone, Kolkata, is saved",
              repr(program.read_settings() if os.path.exists(program.settings) else None))
        # The compositor shows the clocks again once the dialog's surface is gone.
        box = wait_for(both_clocks, timeout=10)
        if not check(box is not None, "the clocks show again after the dialog"):
            return check.summary()
        screenshot("zone-chosen")

        # The Desktop submenu through Xwayland: every workspace, snapping, half opacity.
        for keys in (("d", "w"), ("d", "s"), ("d", "o", "Down", "Down", "Down", "Return")):
            right_click(box[0] + box[2] - 10, box[1] + box[3] // 2)
            pause()
            for key in keys:
                person("key", key)
                pause()
        wid = main_window(process.pid)[0]
        check(wait_for(lambda: "4294967295" in run("xprop", "-id", wid, "_NET_WM_DESKTOP"), 3),
              "the window asks to be on every workspace",
              run("xprop", "-id", wid, "_NET_WM_DESKTOP"))
        half = re.search(r"= (\d+)", run("xprop", "-id", wid, "_NET_WM_WINDOW_OPACITY"))
        check(half is not None and abs(int(half.group(1)) / 0xFFFFFFFF - 0.5) < 0.01,
              "the window asks to be half opaque", half and half.group(0))
        # Snapping on, the drag is still the compositor's: the window follows the pointer.
        x, y = box[0] + 10, box[1] - TITLE_HEIGHT // 2
        point(x, y)
        person("mousedown", "1")
        for step in range(1, 11):
            pause(0.05)
            person("mousemove", str(x - 6 * step), str(y + 4 * step))
        pause()
        person("mouseup", "1")
        moved = wait_for(lambda: moved_by(box, -60, 40), timeout=5)
        check(moved is not None, "with snapping on, a drag still moves the window",
              f"from {box[:2]} to {clock_panels()}")
        box = moved or clock_panels()
        screenshot("desktop-choices")

        # Closed from the menu.
        right_click(box[0] + box[2] - 10, box[1] + box[3] // 2)
        pause()
        person("key", "c")
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "\"Close\" from the menu ends the program", f"status {status}")
        with open(program.settings + ".window") as side:
            lines = side.read().splitlines()
        check(len(lines) >= 3 and lines[2] == "1",
              "the stay-on-top choice is kept though this compositor cannot honour it", lines)
        check(lines[5:8] == ["1", "1", "50"],
              "every workspace, snapping and half opacity are kept", lines)
        errors = process.stderr.read().decode(errors="replace")
        check("natively on Wayland" not in errors, "it ran through Xwayland, not natively",
              errors)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
