#!/usr/bin/env python3
"""The whole program as a person uses it, in a real X server with a window manager,
driven only by real input (xdotool) and read only from the screen (screenshots, OCR).

Run inside with-x-server.sh:  e2e_test.py VTCLOCK ZONEINFO ARTIFACTS
The zone catalogue is the test's own (ZONEINFO, built with zic), the local zone UTC,
the locale C. Screenshots of the main steps are kept in ARTIFACTS.
"""
import collections
import os
import re
import subprocess
import sys
import time

from vtprogram import (CONVERT, IMPORT, Checks, Program, has_colour, other_window, run,
                       wait_for, windows, xdotool)

VTCLOCK, ZONEINFO, ARTIFACTS = (os.path.abspath(a) for a in sys.argv[1:4])
KOLKATA = 5  # Test/Kolkata's position in the fixture catalogue, UTC+05:30 all year
YELLOW = (255, 255, 0)
SCREEN_W, SCREEN_H = 1024, 768

check = Checks()


def pause(seconds=0.2):
    """A person's pause between input events, so that the program and the window manager
    take each on its own; the only fixed waits here. What the program shows is waited
    for on the condition."""
    time.sleep(seconds)


def main_window(height=40):
    """The clock's window: 40 high, or `height` while names show under the clocks."""
    for wid, geometry in windows().items():
        if geometry[3] == height:
            return wid, geometry
    return None


def screenshot(name):
    path = os.path.join(ARTIFACTS, name + ".png")
    run(IMPORT, "-window", "root", path)
    return path


def pixel(shot, x, y):
    text = run(CONVERT, shot, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    return tuple(int(v) for v in re.search(r"\((\d+),(\d+),(\d+)", text).groups())


def read_text(shot, x, y, width, height, charset, on_clock=True, light_on_dark=False,
              threshold=None, lines=1):
    """OCR of a screen area, dark on light, blown up with a margin as tesseract likes it.
    On a clock the blue channel alone separates the yellow text from the blue panel.
    Small screen text reads differently at different blow-ups: the most common of a
    few readings counts. (Smooth resampling reads far better than blocky scaling.)"""
    area = os.path.join(ARTIFACTS, "ocr.png")
    tone = ["-channel", "B", "-separate"] if on_clock else ["-colorspace", "gray"]
    if light_on_dark:
        tone += ["-negate"]
    if threshold is not None:  # dark text on a gradient
        tone += ["-threshold", f"{threshold}%"]
    readings = []
    for resize in (["-filter", "Lanczos", "-resize", "800%"],
                   ["-filter", "Lanczos", "-resize", "600%", "-threshold", "50%"],
                   ["-resize", "1000%", "-threshold", "55%"],
                   ["-filter", "Mitchell", "-resize", "700%"],
                   ["-filter", "Catrom", "-resize", "500%"]):
        subprocess.run([CONVERT, shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", *tone,
                        *resize, "-bordercolor", "white", "-border", "40", area], check=True)
        readings.append(run("tesseract", area, "stdout", "--psm", "7" if lines == 1 else "6", "-c",
                            f"tessedit_char_whitelist={charset}"))
    return collections.Counter(readings).most_common(1)[0][0]


def near_times(zone, fmt, ahead=0):
    """The zone's text now (or `ahead` seconds from now) and a minute either side: the
    screen may lag a tick."""
    stamps = [time.time() + ahead + d for d in (-60, 0, 60)]
    return {run("date", "-d", f"@{int(s)}", "+" + fmt,
                env=dict(os.environ, TZ=":" + os.path.join(ZONEINFO, zone))) for s in stamps}


def right_click(x, y):
    xdotool("mousemove", str(x), str(y))
    pause()
    xdotool("mousedown", "3")
    pause(0.1)
    xdotool("mouseup", "3")


class Session:
    """The program under test and where its window is; the steps below share it."""

    def __init__(self, program):
        self.program = program
        self.settings = program.settings
        self.process = None
        self.wid = None
        self.x = self.y = 0
        self.twelve = set()

    def start(self):
        """Starts the program; its window once its clocks show their first tick."""
        self.process = self.program.start()
        found = wait_for(main_window, 10)
        if found:
            x, y = found[1][:2]
            wait_for(lambda: has_colour(screenshot("00-first-tick"), x + 2, y + 24, 66, 14,
                                        YELLOW), 3, every=0.1)
        return found

    def start_with_names(self, restart=False):
        """Starts the program (ending the running one first when `restart`); its window,
        54 high since names show under the clocks, or None."""
        if restart:
            self.process.terminate()
            self.process.wait(5)
        self.process = self.program.start()
        return wait_for(lambda: main_window(54), 10)

    def clock_reads(self, charset, expected, name, timeout=4, width=60):
        """The added clock's text once it reads one of `expected` (the screen catches up
        within a tick), else its last reading; each reading's screenshot is kept. The
        clock is `width` wide: wider than 60 while names show."""
        reading = {}

        def matches():
            shot = screenshot(name)
            reading["text"] = read_text(shot, self.x + 2, self.y + 24, width - 4, 14, charset)
            return reading["text"] in expected
        wait_for(matches, timeout, every=0.1)
        return reading["text"]


def first_window(s):
    """The window as it first shows: size, place, stacking and look."""
    found = s.start()
    if not check(found is not None, "the window appears"):
        return False
    s.wid, (s.x, s.y, w, h) = found
    wid, x, y = s.wid, s.x, s.y
    check((w, h) == (70, 40), "70 x 40", f"{w}x{h}")
    check((x, y) == ((SCREEN_W - 70) // 2, (SCREEN_H - 40) // 2), "centred", f"{x},{y}")
    check(wait_for(lambda: "_NET_WM_STATE_ABOVE" in run("xprop", "-id", wid,
                                                          "_NET_WM_STATE")),
          "above other windows")

    shot = screenshot("01-start")
    left_top, right_bottom = pixel(shot, x + 1, y + 1), pixel(shot, x + 68, y + 20)
    check(left_top != right_bottom and all(0 < c < 255 for c in left_top[:2]),
          "the title strip is a gradient", f"{left_top} {right_bottom}")
    check(any(max(pixel(shot, x + i, y + 11)) < 90 for i in range(15, 55)),
          "the caption is written over the title strip")
    check(pixel(shot, x + 3, y + 25) == (0, 0, 255), "blue panel",
          str(pixel(shot, x + 3, y + 25)))
    outer_top, inner_top = pixel(shot, x + 35, y + 22), pixel(shot, x + 35, y + 23)
    outer_bottom, inner_bottom = pixel(shot, x + 35, y + 39), pixel(shot, x + 35, y + 38)
    check(outer_top == inner_bottom and inner_top == outer_bottom and
          sum(outer_top) > sum(inner_top), "raised outer and lowered inner bevel",
          f"{outer_top} {inner_top} {inner_bottom} {outer_bottom}")
    check(has_colour(shot, x + 2, y + 24, 66, 14, YELLOW), "yellow text")
    text = read_text(shot, x + 2, y + 24, 66, 14, "0123456789:")
    check(text[:5] in near_times("UTC", "%H:%M") and len(text) == 8,
          "the local clock shows the local time with seconds", text)
    return True


def add_clock(s):
    """A right click on the local clock opens the menu; "&Add clock" adds a clock."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 35, y + 31)
    menu = wait_for(lambda: other_window(wid))
    screenshot("02-menu")
    check(menu is not None, "right click opens the menu")
    xdotool("key", "a")
    grown = wait_for(lambda: (main_window() or (0, (0, 0, 0, 0)))[1][2] == 130 and main_window())
    check(bool(grown), "Add clock: 130 wide")
    if grown:
        check(grown[1][0] == x, "the window grows on its right side", str(grown[1]))


def choose_zone_by_keyboard(s):
    """The keyboard route: a click makes the window active (a click on a clock takes no
    focus), Tab and Left bring the keyboard to the new clock, the Menu key opens its menu,
    "s" the dialog. The alias is typed first; then the search field finds the zone by a
    city that is no zone's name, in another script, pasted as a person copies it from a
    page, and Enter takes it."""
    wid, x, y = s.wid, s.x, s.y
    xdotool("click", "1")
    pause(0.3)
    xdotool("key", "Tab", "Left")
    pause()
    screenshot("03-focus")
    xdotool("key", "Menu")
    check(wait_for(lambda: other_window(wid)) is not None, "the Menu key opens the menu")
    xdotool("key", "s")
    dialog = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                  "^TimeZone Selection$"))
    if check(bool(dialog), "Select TimeZone opens the dialog"):
        pause(0.3)
        xdotool("key", "Tab", "Tab", "ctrl+a")  # search field, list, alias
        xdotool("type", "Mumbai desk")
        xdotool("key", "shift+Tab", "shift+Tab")
        # Xvfb has a clipboard only while a program holds it: xclip stays until it ends.
        subprocess.run(["xclip", "-selection", "clipboard"], input="Мумбаи".encode(),
                       check=True, timeout=10)
        xdotool("key", "ctrl+v")
        pause(0.3)
        screenshot("03-select")
        xdotool("key", "Return")
    kolkata = near_times("Test/Kolkata", "%H:%M")
    text = s.clock_reads("0123456789:", kolkata, "05-zone")
    check(text in kolkata, "the clock shows Kolkata time", text)


def tooltip_and_date(s):
    """Its tooltip is the alias; holding the left button shows the date."""
    wid, x, y = s.wid, s.x, s.y
    xdotool("mousemove", str(x + 25), str(y + 30))
    pause()
    xdotool("mousemove", str(x + 30), str(y + 31))
    tip = wait_for(lambda: other_window(wid), 8)
    shot = screenshot("06-tooltip")
    if check(tip is not None, "hovering shows a tooltip"):
        text = read_text(shot, tip[0] + 1, tip[1] + 1, tip[2] - 2, tip[3] - 2,
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ",
                         on_clock=False, lines=2)
        check(text.startswith("Mumbai desk"), "the tooltip is the alias", text)
        check("5 h 30 min ahead" in text, "and says how far the clock is ahead", text)

    # Holding the left button shows the date.
    xdotool("mousedown", "1")
    dates = near_times("Test/Kolkata", "%m/%d/%y")
    text = s.clock_reads("0123456789/", dates, "07-date")
    xdotool("mouseup", "1")
    check(text in dates, "holding the button shows the date", text)
    times = near_times("Test/Kolkata", "%H:%M")
    text = s.clock_reads("0123456789:", times, "08-released")
    check(text in times, "releasing shows the time again", text)


def twelve_hour_display(s):
    """The third item, "Switch 12/24 hours format", by the keyboard."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "Down", "Down", "Down", "Return")
    s.twelve = {re.sub(r"^0", "", t) for t in near_times("Test/Kolkata", "%I:%M %p")}
    text = s.clock_reads("0123456789:APM ", s.twelve, "09-twelve-hour")
    check(text in s.twelve, "12-hour display", text)


def names_and_time_shift(s):
    """Names under the clocks, then the wheel over the row moves the time shown."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "n")  # "Show &names"
    named = wait_for(lambda: main_window(54))
    if not check(named is not None, "Show names: 54 high"):
        return
    # The added clock widens to show its name whole; the local clock keeps its 70.
    width = named[1][2] - 70
    check(width > 60, "the clock widens for its name", str(named[1]))
    shot = wait_for(lambda: (lambda p: p if "Mumbai desk" in read_text(
        p, x + 1, y + 40, width - 2, 14, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ",
        on_clock=False) else None)(screenshot("09a-names")), 4, every=0.2)
    check(shot is not None, "the alias shows whole under the clock")

    xdotool("mousemove", str(x + 30), str(y + 31))
    pause()
    for _ in range(4):  # four notches up: an hour ahead
        xdotool("click", "4")
        pause(0.1)
    # Without blanks: OCR at times runs "5:34 PM" together.
    later = {re.sub(r"^0", "", t).replace(" ", "")
             for t in near_times("Test/Kolkata", "%I:%M %p", 3600)}
    reading = {}

    def shifted():
        shot = screenshot("09b-shifted")
        # Inside the keyboard's focus mark, which a dotted line draws round the text.
        reading["clock"] = read_text(shot, x + 4, y + 25, width - 8, 12, "0123456789:APM ",
                                     light_on_dark=True).strip(" :").replace(" ", "")
        reading["title"] = read_text(shot, x + 2, y + 2, 126, 18, "+-0123456789:Esc ",
                                     on_clock=False, threshold=40)
        return reading["clock"] in later and title_right(reading["title"])

    def title_right(title):
        """The shift, then the key that brings the present back."""
        return title.startswith("+1:00") and title.replace(" ", "").endswith("Esc")
    wait_for(shifted, 10, every=0.2)  # OCR may misread a frame under ASan: more tries
    check(reading["clock"] in later, "the wheel shows the clock an hour ahead",
          reading["clock"])
    check(title_right(reading["title"]), "the title strip shows the shift and the key back",
          reading["title"])

    xdotool("click", "2")  # a middle click: back to now
    now = {re.sub(r"^0", "", t) for t in near_times("Test/Kolkata", "%I:%M %p")}
    text = s.clock_reads("0123456789:APM ", now, "09c-back-to-now", width=width)
    check(text in now, "a middle click brings the present back", text)

    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "n")
    plain = wait_for(lambda: main_window(40))
    check(plain is not None and plain[1][2] == 130, "names off: 130 x 40 again",
          str(plain and plain[1]))


def about_box(s):
    """The next to last item, "About ...": the box, closed by Escape, and by Enter."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "Up", "Up", "Return")
    about = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^About$"))
    pause(0.3)
    screenshot("10-about")
    if check(bool(about), "About opens the about box"):
        # What the box asks of the window manager (whose own rules may still offer
        # more): close, move, no minimise, no maximise.
        hints = run("xprop", "-id", about.split()[0], "_MOTIF_WM_HINTS").split("=")[-1]
        functions = int(hints.split(",")[1], 16) if "," in hints else 0
        check(functions & 0x20 and not functions & (0x8 | 0x10),
              "the about box asks for its close box only", hints)
        xdotool("key", "Escape")
        check(wait_for(lambda: not run("xdotool", "search", "--onlyvisible", "--name",
                                       "^About$")), "Esc closes it")
        right_click(x + 30, y + 31)
        wait_for(lambda: other_window(wid))
        xdotool("key", "Up", "Up", "Return")
        wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^About$"))
        pause(0.3)
        xdotool("key", "Return")
        check(not wait_for(lambda: not run("xdotool", "search", "--onlyvisible", "--name",
                                           "^About$")) is False, "Enter closes it")


def drag_title(frm, to):
    """Drags the window by its title strip from its top left corner at `frm` to `to`,
    in ten steps, as a hand does."""
    (x, y), (to_x, to_y) = frm, to
    xdotool("mousemove", str(x + 10), str(y + 8))
    pause()
    xdotool("mousedown", "1")
    pause(0.3)
    for step in range(1, 11):
        xdotool("mousemove", str(x + 10 + (to_x - x) * step // 10),
                str(y + 8 + (to_y - y) * step // 10))
        pause(0.05)
    pause()
    xdotool("mouseup", "1")


def dragging(s):
    """Dragging by the title strip moves the window; a press on a clock does not."""
    x, y = s.x, s.y
    drag_title((x, y), (x + 50, y + 30))
    moved = wait_for(lambda: (main_window() or (0, (x, y)))[1][:2] != (x, y) and main_window())
    check(bool(moved) and moved[1][:2] == (x + 50, y + 30), "the title strip drags the window",
          str(moved and moved[1]))
    if moved:
        x, y = s.x, s.y = moved[1][:2]
    xdotool("mousemove", str(x + 30), str(y + 31))
    xdotool("mousedown", "1")
    xdotool("mousemove", str(x + 60), str(y + 60))
    xdotool("mouseup", "1")
    pause(0.3)  # time for a move that must not come
    check(main_window()[1][:2] == (x, y), "a press on a clock does not drag")


def frame_of(wid):
    """A decorated window's frame on the screen: its place (as xwininfo has it; xdotool
    counts the frame in twice) grown by the frame's extents (left, right, top, bottom)."""
    info = run("xwininfo", "-id", wid)
    x, y, width, height = (int(re.search(label + r":\s+(-?\d+)", info).group(1)) for label in
                           ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    extents = re.findall(r"\d+", run("xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1])
    left, right, top, bottom = (int(e) for e in extents) if len(extents) == 4 else (0,) * 4
    return x - left, y - top, width + left + right, height + top + bottom


def snapping(s):
    """With "Snap to edges" ticked, the window dragged within 12 px of the screen's edge
    or of another window's settles against it; 13 px away, it stays where it is put."""
    x, y = s.x, s.y
    width, height = main_window()[1][2:]
    right_click(x + 5, y + 31)
    wait_for(lambda: other_window(s.wid))
    xdotool("key", "d", "s")  # "&Desktop", "&Snap to edges"
    pause()
    settled = lambda at: wait_for(lambda: main_window()[1][:2] == at, 2) or main_window()[1][:2]
    drag_title((x, y), (9, 12))
    check(settled((0, 0)) is True, "the screen's top left corner draws the window in",
          str(main_window()[1]))
    screenshot("07-snapped-corner")
    drag_title((0, 0), (SCREEN_W - width - 13, SCREEN_H - height - 11))
    check(settled((SCREEN_W - width - 13, SCREEN_H - height)) is True,
          "13 px from the right edge is free, 11 from the bottom is not", str(main_window()[1]))
    other = subprocess.Popen(["xmessage", "-geometry", "+300+200", "Another window"])
    try:
        shown = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                     "^xmessage$").split(), 5)
        ox, oy, ow, oh = frame_of(shown[0]) if shown else (0, 0, 0, 0)
        here = main_window()[1][:2]
        drag_title(here, (ox + ow + 8, oy + 5))
        check(settled((ox + ow, oy)) is True, "another window's right edge and top draw it in",
              f"{main_window()[1]} beside {(ox, oy, ow, oh)}")
        screenshot("07-snapped-window")
    finally:
        other.terminate()
        other.wait(5)
    drag_title(main_window()[1][:2], (x, y))
    check(settled((x, y)) is True, "dragged back to the middle")


def fixed_size(s):
    """The size is fixed: the window manager offers no resize or maximise, and Alt with
    a right drag (openbox's resize) leaves the window as it is."""
    wid, x, y = s.wid, s.x, s.y
    actions = run("xprop", "-id", wid, "_NET_WM_ALLOWED_ACTIONS")
    check("RESIZE" not in actions and "MAXIMIZE" not in actions,
          "no resize or maximise offered", actions)
    xdotool("mousemove", str(x + 30), str(y + 31))
    xdotool("keydown", "alt")
    xdotool("mousedown", "3")
    xdotool("mousemove", str(x + 200), str(y + 200))
    pause()
    xdotool("mouseup", "3")
    xdotool("keyup", "alt")
    pause(0.3)  # time for a resize that must not come
    check(main_window()[1][2:] == (130, 40), "Alt+right drag does not resize",
          str(main_window()[1]))
    xdotool("key", "Escape")


def close_saves(s):
    """The "&Close" command ends the program, and the settings file holds the clock."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "c")
    try:
        status = s.process.wait(5)
    except subprocess.TimeoutExpired:
        s.process.kill()
        status = None
    check(status == 0, "Close ends the program", str(status))
    with open(s.settings, "rb") as f:
        saved = f.read()
    check(saved == f"{KOLKATA}\r\nT\r\nMumbai desk\r\n".encode(), "the clock is saved",
          repr(saved))


def restart_restores(s):
    """Start again: the clock is back, where the window was left."""
    found = s.start()
    if check(found is not None and found[1][2] == 130, "restarted with the added clock"):
        s.wid, (x, y) = found[0], found[1][:2]
        check((x, y) == (s.x, s.y), "back where it was left", f"{x},{y} not {s.x},{s.y}")
        s.x, s.y = x, y
        twelve = s.twelve | {re.sub(r"^0", "", t)
                             for t in near_times("Test/Kolkata", "%I:%M %p")}
        text = s.clock_reads("0123456789:APM ", twelve, "11-restarted")
        check(text in twelve, "it shows its zone in 12-hour form again", text)


def second_start_comes_to_front(s):
    """A second start on the same settings file brings the running clock to the front
    and ends; no second window shares the file."""
    other = subprocess.Popen(["xmessage", "-geometry", f"+{s.x}+{s.y + 60}", "another window"])
    active = lambda: run("xprop", "-root", "_NET_ACTIVE_WINDOW").split()[-1]
    check(wait_for(lambda: int(active(), 16) not in (0, int(s.wid))), "another window is active")
    second = s.program.start()
    try:
        status = second.wait(10)
    except subprocess.TimeoutExpired:
        second.kill()
        status = None
    check(status == 0, "the second start ends", str(status))
    check(wait_for(lambda: int(active(), 16) == int(s.wid)), "the running clock is activated",
          active())
    check(len([g for g in windows().values() if g[3] == 40]) == 1, "one clock window")
    screenshot("12-second-start")
    other.kill()
    other.wait()


def a_kill_loses_nothing(s):
    """A change is saved within a second: killed right after, the clock keeps it."""
    wid, x, y = s.wid, s.x, s.y
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "Down", "Down", "Down", "Return")  # back to 24 hours
    expected = f"{KOLKATA}\r\nF\r\nMumbai desk\r\n".encode()
    saved = wait_for(lambda: open(s.settings, "rb").read() == expected, 3)
    check(saved, "the change is saved while the clock runs")
    s.process.kill()
    s.process.wait()
    found = s.start()
    check(found is not None and found[1][2] == 130, "after a kill it starts with the clock")
    s.process.terminate()
    check(s.process.wait(5) == 0, "SIGTERM ends it cleanly")


def a_place_names_a_clock_without_alias(s):
    """A clock given a zone with nothing typed is named by its place under it, not by
    the row's "(UTC+05:30) …"."""
    found = s.start()
    if not check(found is not None, "started once more"):
        return
    wid, (x, y) = found[0], found[1][:2]
    right_click(x + 90, y + 31)  # the local clock, right of the one added before
    wait_for(lambda: other_window(wid))
    xdotool("key", "a")
    wait_for(lambda: (main_window() or (0, (0, 0, 0, 0)))[1][2] == 190)
    right_click(x + 30, y + 31)  # the new clock, at the left end
    wait_for(lambda: other_window(wid))
    xdotool("key", "s")
    dialog = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                  "^TimeZone Selection$"))
    if not check(bool(dialog), "its zone dialog opens"):
        return
    pause(0.3)
    xdotool("type", "Test/Kolkata")  # the search field, the alias left as it is
    pause(0.3)
    xdotool("key", "Return")
    wait_for(lambda: not run("xdotool", "search", "--onlyvisible", "--name",
                             "^TimeZone Selection$"))
    right_click(x + 30, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "n")  # "Show &names"
    named = wait_for(lambda: main_window(54))
    if check(named is not None, "names show"):
        width = named[1][2] - 70 - 60 - 10  # the new clock; the others about their own
        shot = wait_for(lambda: (lambda p: p if "Kolkata" in read_text(
            p, x + 1, y + 40, max(width, 40), 14,
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz()+:0123456789 ",
            on_clock=False) else None)(screenshot("12-place-name")), 4, every=0.2)
        check(shot is not None, "a clock without an alias is named by its place")
    s.process.terminate()
    s.process.wait(5)


def records(path):
    """The settings file's clocks, three lines each."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    return [tuple(lines[i:i + 3]) for i in range(0, len(lines) - 2, 3)]


def moving_a_clock_keeps_its_place(s):
    """"Move right" on the leftmost clock swaps it with its neighbour; the file keeps the
    new order, and a restart shows it: the alias typed earlier now names the left one."""
    before = records(s.settings)
    found = s.start_with_names()  # names show since the step before
    if not check(found is not None and len(before) == 2, "started with two clocks",
                 repr(before)):
        return
    wid, (x, y) = found[0], found[1][:2]
    right_click(x + 30, y + 31)  # the leftmost clock, the newer one
    wait_for(lambda: other_window(wid))
    xdotool("key", "i")  # "Move r&ight"
    moved = wait_for(lambda: records(s.settings) == before[::-1], 3)
    check(moved, "the file holds the clocks in their new order", repr(records(s.settings)))
    found = s.start_with_names(restart=True)
    if check(found is not None, "restarted after the move"):
        x, y = found[1][:2]
        shot = wait_for(lambda: (lambda p: p if "Mumbai" in read_text(
            p, x + 1, y + 40, 58, 14,
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ", on_clock=False)
            else None)(screenshot("13-moved")), 4, every=0.2)
        check(shot is not None, "the moved clock stands at the left after a restart")
        check(records(s.settings) == before[::-1], "and the file is as it was left")
    s.process.terminate()
    s.process.wait(5)


def desktop_choices(s):
    """The Desktop submenu: every workspace and half opacity, as the window manager sees
    them (_NET_WM_DESKTOP, _NET_WM_WINDOW_OPACITY), and again after a restart."""
    found = s.start_with_names()
    if not check(found is not None, "started for the desktop choices"):
        return
    wid, (x, y) = found[0], found[1][:2]
    desktop = lambda: run("xprop", "-id", wid, "_NET_WM_DESKTOP")
    opacity = lambda: run("xprop", "-id", wid, "_NET_WM_WINDOW_OPACITY")
    check("4294967295" not in desktop(), "on one workspace at first", desktop())
    right_click(x + 5, y + 31)
    wait_for(lambda: other_window(wid))
    xdotool("key", "d", "w")  # "&Desktop", "Show on all &workspaces"
    check(wait_for(lambda: "4294967295" in desktop(), 3), "then on every workspace", desktop())
    right_click(x + 5, y + 31)
    wait_for(lambda: other_window(wid))
    for key in ("d", "o", "Down", "Down", "Down", "Return"):  # "&Opacity", the last: 50 %
        xdotool("key", key)
        pause()
    half = lambda: re.search(r"= (\d+)", opacity())
    check(wait_for(lambda: half() and abs(int(half().group(1)) / 0xFFFFFFFF - 0.5) < 0.01, 3),
          "half opaque", opacity())
    screenshot("14-half-opaque")
    pause(1.5)  # saved within a second
    found = s.start_with_names(restart=True)
    if check(found is not None, "restarted with the desktop choices"):
        wid = found[0]
        check(wait_for(lambda: "4294967295" in desktop(), 3), "still on every workspace",
              desktop())
        check(wait_for(lambda: half() is not None, 3), "still half opaque", opacity())
    s.process.terminate()
    s.process.wait(5)


STEPS = (add_clock, choose_zone_by_keyboard, tooltip_and_date, twelve_hour_display,
         names_and_time_shift, about_box,
         dragging, snapping, fixed_size, close_saves, restart_restores, second_start_comes_to_front,
         a_kill_loses_nothing, a_place_names_a_clock_without_alias,
         moving_a_clock_keeps_its_place, desktop_choices)


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    try:
        with Program(VTCLOCK, ZONEINFO) as program:
            session = Session(program)
            if first_window(session):
                for step in STEPS:
                    step(session)
    finally:
        status = check.summary()
    sys.exit(status)


if __name__ == "__main__":
    main()
