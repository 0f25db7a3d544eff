#!/usr/bin/env python3
"""The Windows program as a person uses it, under Wine in a real X server with a window
manager, driven only by real input (xdotool) and read from the screen (OCR) and from the
files it leaves beside itself.

Run inside with-x-server.sh and with-wine.sh:  e2e_wine_test.py APP_FOLDER ARTIFACTS
APP_FOLDER is what scripts/build-windows.sh makes (vtclock.exe with its DLLs); it is
copied to C:\\Vantri.Clock of the fresh prefix. The local zone is UTC. Screenshots of
the main steps are kept in ARTIFACTS.
"""
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
from vtprogram import (CONVERT, IMPORT, Checks, has_colour, run, wait_for,  # noqa: E402
                       other_window, windows, xdotool)

APP, ARTIFACTS = (os.path.abspath(a) for a in sys.argv[1:3])
PREFIX = os.environ["WINEPREFIX"]
INSTALLED = os.path.join(PREFIX, "drive_c", "Vantri.Clock")
SETTINGS = os.path.join(INSTALLED, "VtClock.cfg")
YELLOW = (255, 255, 0)
TOKYO = 9 * 3600  # Tokyo Standard Time: UTC+9 all year

check = Checks()


def pause(seconds=0.3):
    """A person's pause between input events; what the program shows is waited for on the
    condition."""
    time.sleep(seconds)


def main_window(width=None):
    for wid, geometry in windows().items():
        if geometry[3] == 40 and (width is None or geometry[2] == width):
            return wid, geometry
    return None


def screenshot(name):
    path = os.path.join(ARTIFACTS, name + ".png")
    run(IMPORT, "-window", "root", path)
    return path


def read_clock(shot, x, y, width, charset):
    """OCR of a clock's yellow text on its blue panel: the blue channel alone, blown up.
    Small screen text reads differently at different blow-ups ("17:21" as "21" at eight
    times): the most common of three readings counts, eight times breaking a tie."""
    area = os.path.join(ARTIFACTS, "ocr.png")
    readings = []
    for scale in ("800%", "600%", "1000%"):
        subprocess.run([CONVERT, shot, "-crop", f"{width}x14+{x}+{y}", "+repage", "-channel",
                        "B", "-separate", "-filter", "Lanczos", "-resize", scale,
                        "-bordercolor", "white", "-border", "40", area], check=True)
        readings.append(run("tesseract", area, "stdout", "--psm", "7", "-c",
                            f"tessedit_char_whitelist={charset}"))
    return collections.Counter(readings).most_common(1)[0][0]


def near(offset, fmt):
    """The zone's text now and a minute either side: the screen may lag a tick."""
    return {time.strftime(fmt, time.gmtime(time.time() + offset + d)) for d in (-60, 0, 60)}


def right_click(x, y):
    xdotool("mousemove", str(x), str(y))
    pause(0.2)
    xdotool("click", "3")


def menu_command(wid, x, y, key):
    """Opens the menu on the clock at x, y and chooses the item by its key."""
    right_click(x, y)
    opened = wait_for(lambda: other_window(wid), 5) is not None
    if opened:
        screenshot("menu-" + key)
        xdotool("key", key)
    return opened


class Clock:
    def __init__(self):
        self.process = None

    def start(self):
        env = dict(os.environ, TZ="UTC")
        self.process = subprocess.Popen(["wine", "C:\\Vantri.Clock\\vtclock.exe"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return wait_for(main_window, 60, every=0.2)

    def ended(self, timeout=20):
        try:
            self.process.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    shutil.rmtree(INSTALLED, ignore_errors=True)
    shutil.copytree(APP, INSTALLED)
    clock = Clock()
    try:
        session(clock)
    finally:
        clock.kill()
    return check.summary()


def session(clock):
    found = clock.start()
    if not check(found is not None, "the window appears"):
        screenshot("00-no-window")
        return
    wid, (x, y, w, h) = found
    check((w, h) == (70, 40), "70 x 40", f"{w}x{h}")
    shot = wait_for(lambda: (lambda p: p if has_colour(p, x + 2, y + 24, 66, 14, YELLOW)
                             else None)(screenshot("01-start")), 10, every=0.3)
    check(shot is not None, "the local clock shows its yellow text on its panel")
    if shot:
        text = read_clock(shot, x + 2, y + 24, 66, "0123456789:")
        check(text[:5] in near(0, "%H:%M") and len(text) == 8,
              "the local clock shows the local time with seconds", text)
    check(wait_for(lambda: "_NET_WM_STATE_ABOVE" in run("xprop", "-id", wid, "_NET_WM_STATE"),
                   10), "AlwaysOnTop reaches the window manager as the above state")

    check(menu_command(wid, x + 35, y + 31, "a"), "a right click on the clock opens the menu")
    grown = wait_for(lambda: main_window(130), 10)
    check(grown is not None, "Add clock: 130 wide")
    if not grown:
        return
    wid, (x, y, _, _) = grown

    # The new clock at the left end: its zone, by a search, and an alias.
    check(menu_command(wid, x + 30, y + 31, "s"), "the new clock's menu")
    dialog = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                  "^TimeZone Selection$"), 15)
    if check(bool(dialog), "Select TimeZone opens the dialog"):
        pause(1)
        screenshot("02-dialog")
        # A city that no display name lists: found through the place table, whose
        # places are filed under tz zones, and CLDR's table of the registry's keys.
        xdotool("type", "--delay", "80", "Kyoto")
        pause(1)
        xdotool("key", "Tab", "Tab", "ctrl+a")
        xdotool("type", "--delay", "50", "Tokyo desk")
        pause(0.5)
        screenshot("03-dialog-filled")
        xdotool("key", "Return")
        check(wait_for(lambda: not run("xdotool", "search", "--onlyvisible", "--name",
                                       "^TimeZone Selection$"), 10), "OK closes the dialog")
    tokyo = near(TOKYO, "%H:%M")
    reading = {}

    def shows_tokyo():
        reading["text"] = read_clock(screenshot("04-tokyo"), x + 2, y + 24, 56, "0123456789:")
        return reading["text"] in tokyo
    check(wait_for(shows_tokyo, 6, every=0.3), "the clock shows Tokyo's time",
          reading.get("text"))

    # Holding the left button shows the date.
    xdotool("mousemove", str(x + 30), str(y + 31))
    pause(0.2)
    xdotool("mousedown", "1")
    dates = near(TOKYO, "%m/%d/%Y") | near(TOKYO, "%m/%d/%y") | near(TOKYO, "%d/%m/%Y")
    dates |= {re.sub(r"(^|/)0", r"\1", d) for d in dates}

    def shows_date():
        reading["date"] = read_clock(screenshot("05-date"), x + 1, y + 24, 58, "0123456789/")
        return reading["date"] in dates
    held = wait_for(shows_date, 6, every=0.3)
    xdotool("mouseup", "1")
    check(held, "holding the left button shows the date", reading.get("date"))

    # The About box, the next to last item, closed by Escape.
    local = (x + 95, y + 31)
    right_click(*local)
    wait_for(lambda: other_window(wid), 5)
    xdotool("key", "Up", "Up", "Return")
    about = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^About$"), 10)
    pause(0.5)
    screenshot("06-about")
    if check(bool(about), "the About box opens"):
        xdotool("key", "Escape")
        check(wait_for(lambda: not run("xdotool", "search", "--onlyvisible", "--name",
                                       "^About$"), 5), "Escape closes it")

    # Snapping on ("&Desktop", "&Snap to edges"), dragged by the title strip to 9 px
    # from the screen's top left corner: it settles in the corner.
    check(menu_command(wid, *local, "d"), "the menu, for the Desktop submenu")
    pause()
    xdotool("key", "s")
    pause()
    xdotool("mousemove", str(x + 10), str(y + 8))
    pause(0.2)
    xdotool("mousedown", "1")
    pause(0.3)
    for step in range(1, 11):
        xdotool("mousemove", str(x + 10 + (9 - x) * step // 10),
                str(y + 8 + (9 - y) * step // 10))
        pause(0.05)
    xdotool("mouseup", "1")
    snapped = wait_for(lambda: (lambda found: found if found and found[1][:2] == (0, 0)
                                else None)(main_window(130)), 5)
    check(snapped is not None, "dragged near the corner, the window settles in it",
          str(main_window(130)))
    screenshot("06-snapped")
    if snapped:
        x, y = 0, 0
        local = (x + 95, y + 31)

    # "Start at &login": a shortcut in the user's Startup folder, gone when unticked.
    # Wine spells the folder "StartUp"; Windows matches either.
    startup = os.path.join(os.environ.get("WINEPREFIX", ""), "drive_c", "users", "*", "AppData",
                           "Roaming", "Microsoft", "Windows", "Start Menu", "Programs", "Start[Uu]p")
    shortcut = lambda: glob.glob(os.path.join(startup, "Vantri.Clock.lnk"))
    for ticked in (True, False):
        check(menu_command(wid, *local, "d"), "the menu, for the Desktop submenu")
        pause()
        xdotool("key", "l")
        done = wait_for(lambda: bool(shortcut()) == ticked, 5)
        screenshot("06-login-" + str(ticked).lower())
        check(done, "Start at login " + ("makes" if ticked else "removes") + " a Startup shortcut",
              str(shortcut()))

    check(menu_command(wid, *local, "c"), "the menu, for Close")
    check(clock.ended(), "Close ends the program")
    saved = open(SETTINGS, "rb").read() if os.path.exists(SETTINGS) else b""
    check(re.fullmatch(rb"\d+\r\nF\r\nTokyo desk\r\n", saved) is not None,
          "VtClock.cfg beside the program: three CR LF lines for the clock", repr(saved))
    names = SETTINGS + ".zones"
    check(os.path.exists(names) and b"Tokyo Standard Time" in open(names, "rb").read(),
          "the zone is kept by its registry key too")

    again = clock.start()
    check(again is not None and again[1][2] == 130, "a restart shows the same clocks",
          str(again))
    if again:
        wid, (x, y, _, _) = again
        check(wait_for(shows_tokyo, 10, every=0.3), "the restored clock shows Tokyo's time",
              reading.get("text"))
        screenshot("07-restarted")
        # A second start on the same file asks the running copy to the front, and ends.
        second = subprocess.run(["wine", "C:\\Vantri.Clock\\vtclock.exe"],
                                env=dict(os.environ, TZ="UTC"), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, timeout=60)
        check(second.returncode == 0 and len([g for g in windows().values() if g[3] == 40]) == 1,
              "a second start hands over to the running copy and ends",
              f"{second.returncode} {windows()}")
        menu_command(wid, x + 95, y + 31, "c")
        clock.ended()


if __name__ == "__main__":
    sys.exit(main())
