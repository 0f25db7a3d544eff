#!/usr/bin/env python3
"""The clock on a scaled desktop: at device pixel ratios 1, 1.25, 1.5, 2 and 3, and with
the Xft.dpi a HiDPI desktop sets, the window rests (a handful of configure events and
wake-ups over two seconds, not thousands), is as large on the screen as the ratio makes
it, lies wholly on a small screen, a saved place at the screen's far corner comes back
inside it, at that corner, a long name widens its clock alike at 1 and 2, and a drag
snaps to the screen's edges within 12 of the program's pixels at 1 and 2. Run inside
with-x-server.sh with a small screen (VTCLOCK_SCREEN=640x400x24).
Usage: scale_test.py VTCLOCK ZONEINFO"""
import subprocess
import sys
import time

from vtprogram import Checks, Program, visible_windows, voluntary_switches, wait_for

check = Checks()
REST_SECONDS = 2
# At rest the clock wakes about once a second; a window that keeps asking the window
# manager to place it wakes thousands of times.
MOST_CONFIGURES = 6
MOST_WAKEUPS = 60


def screen_size():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "dimensions:" in line:
            width, height = line.split()[1].split("x")
            return int(width), int(height)
    raise RuntimeError("no screen size from xdpyinfo")


def geometry(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def configure_events(window, seconds):
    """ConfigureNotify events the window gets over `seconds`, as xev sees them."""
    xev = subprocess.Popen(["xev", "-id", window, "-event", "structure"],
                           stdout=subprocess.PIPE, text=True)
    time.sleep(seconds)
    xev.terminate()
    out, _ = xev.communicate()
    return out.count("ConfigureNotify event")


def set_xft_dpi(dpi):
    value = f"Xft.dpi:\t{dpi}\n" if dpi else ""
    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                    "RESOURCE_MANAGER", value], check=True)


# The window's size in the program's own pixels: the local clock and the two saved ones.
LOGICAL_SIZE = (70 + 2 * 60, 40)


def try_scale(program, label, env, saved_window, ratio=None):
    if saved_window is None:
        program.remove_window_state()
    else:
        program.write_window_state(saved_window)
    process = program.start(env=env)
    if not check(program.shows_window(process), f"{label}: a window appears"):
        return
    window = visible_windows(process.pid)[0]
    # Settled: the window manager has placed it and the first seconds have ticked.
    wait_for(lambda: configure_events(window, 0.3) == 0, timeout=5)
    before = voluntary_switches(process.pid)
    configures = configure_events(window, REST_SECONDS)
    wakeups = voluntary_switches(process.pid) - before
    check(configures <= MOST_CONFIGURES and wakeups <= MOST_WAKEUPS,
          f"{label}: the window rests",
          f"{configures} configure events and {wakeups} wake-ups in {REST_SECONDS} s")
    width, height = screen_size()
    x, y, w, h = geometry(window)
    check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
          f"{label}: the window lies wholly on the {width}x{height} screen",
          f"at {x},{y} sized {w}x{h}")
    if ratio is not None:
        expected = tuple(round(side * ratio) for side in LOGICAL_SIZE)
        check(all(abs(got - want) <= 1 for got, want in zip((w, h), expected)),
              f"{label}: the window is scaled, {expected[0]}x{expected[1]} on the screen",
              f"{w}x{h}")
    if saved_window is not None:
        # Taken from the side file and pulled in: at the far corner, not centred.
        check(x + w >= width - 8 and y + h >= height - 8,
              f"{label}: the saved place is kept, as near the far corner as the screen allows",
              f"at {x},{y} sized {w}x{h}")
    process.terminate()
    process.wait(10)


def names_width(program, ratio):
    """The window's width with names shown at `ratio`, in the program's own pixels."""
    program.write_window_state("vtclock window 3\n100 100\n1\n0\n1\n")
    process = program.start(env=dict(program.env, QT_SCALE_FACTOR=str(ratio)))
    width = None
    if program.shows_window(process):
        window = visible_windows(process.pid)[0]
        wait_for(lambda: geometry(window)[3] == round(54 * ratio), timeout=5)
        width = geometry(window)[2] / ratio
    process.terminate()
    process.wait(10)
    return width


def names_at_scale_two(program):
    """A name of sixteen characters widens its clock alike at scale 1 and 2: its text
    measures the same in the program's pixels, so it shows whole at both."""
    program.write_settings(b"1\r\nF\r\nBureau New York!\r\n")
    one, two = names_width(program, 1), names_width(program, 2)
    check(one is not None and two is not None and one > 70 + 60 and abs(one - two) <= 1,
          "names: a sixteen-character name widens its clock alike at scale 1 and 2",
          f"{one} and {two} wide")


def drag_title(window, to, ratio):
    """Drags the window by its title strip until its top left corner is at `to`."""
    x, y = geometry(window)[:2]
    grip_x, grip_y = round(10 * ratio), round(8 * ratio)
    subprocess.run(["xdotool", "mousemove", str(x + grip_x), str(y + grip_y)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    time.sleep(0.3)
    for step in range(1, 11):
        subprocess.run(["xdotool", "mousemove", str(x + grip_x + (to[0] - x) * step // 10),
                        str(y + grip_y + (to[1] - y) * step // 10)], check=True)
        time.sleep(0.05)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


def snapping(program, ratio):
    """The window snaps within 12 of the program's pixels of the screen's edges, which
    are 12 times the ratio on the screen; 13 away it stays where it is put."""
    # On top, 24 hours, no names, one workspace, snapping, opaque.
    program.write_window_state("vtclock window 5\n100 100\n1\n0\n0\n0\n1\n100\n")
    process = program.start(env=dict(program.env, QT_SCALE_FACTOR=str(ratio)))
    if not check(program.shows_window(process), f"snapping at {ratio}: a window appears"):
        return
    window = visible_windows(process.pid)[0]
    width, height = screen_size()
    reach = 12 * ratio
    for label, to, settled in (
            ("the top left corner", (reach - ratio, reach), (0, 0)),
            ("13 from the right edge, 12 from the bottom",
             (width - 190 * ratio - reach - ratio, height - 40 * ratio - reach),
             (width - 190 * ratio - reach - ratio, height - 40 * ratio))):
        drag_title(window, to, ratio)
        wait_for(lambda: geometry(window)[:2] == settled, timeout=2)
        check(geometry(window)[:2] == settled, f"snapping at {ratio}: {label}",
              f"at {geometry(window)[:2]}, not {settled}")
    process.terminate()
    process.wait(10)


def main():
    vtclock, zoneinfo = sys.argv[1], sys.argv[2]
    with Program(vtclock, zoneinfo) as program:
        program.write_settings(b"1\r\nF\r\nOne\r\n2\r\nT\r\nTwo\r\n")
        far_corner = "vtclock window 1\n100000 100000\n1\n"
        for ratio in ("1", "1.25", "1.5", "2", "3"):
            env = dict(program.env, QT_SCALE_FACTOR=ratio)
            try_scale(program, f"scale {ratio}", env, None, float(ratio))
            try_scale(program, f"scale {ratio}, saved off the screen", env, far_corner)
        names_at_scale_two(program)
        for ratio in (1, 2):
            snapping(program, ratio)
        set_xft_dpi(192)
        try:
            try_scale(program, "Xft.dpi 192", program.env, None)
        finally:
            set_xft_dpi(None)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
