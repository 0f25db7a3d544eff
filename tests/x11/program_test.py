#!/usr/bin/env python3
"""The program as the desktop starts and ends it: a termination signal is a close request,
so the clocks are saved; a second copy starts beside a hung or killed first one; the
command line. Run inside with-x-server.sh. Usage: program_test.py VTCLOCK"""
import os
import signal
import subprocess
import sys
import time

from vtprogram import (Checks, Program, frame_extents, frame_of, stacking_order,
                       visible_windows, wait_for)

check = Checks()


def signals_save(program):
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        # Leading blanks are read but not written: a saved file is the proof of saving.
        program.write_settings(b"  1\r\nT\r\nNYC\r\n")
        process = program.start()
        if not program.shows_window(process):
            check(False, f"{sig.name}: a window appears")
            continue
        process.send_signal(sig)
        status = process.wait(10)
        saved = program.read_settings()
        check(status == 0 and saved == b"1\r\nT\r\nNYC\r\n",
              f"{sig.name} closes the window and saves the clocks", f"exit {status}, {saved!r}")


def second_copies_start(program):
    # A second start whose first copy does not answer (stopped, as a hung one) starts as
    # usual; so does one whose first copy was killed, leaving its socket behind.
    program.write_settings(b"")
    first = program.start()
    program.shows_window(first)
    first.send_signal(signal.SIGSTOP)
    second = program.start()
    check(program.shows_window(second), "a hung first copy does not keep a second from starting")
    for process in (first, second):
        process.kill()
        process.wait()
    third = program.start()
    check(program.shows_window(third), "a copy killed a moment ago keeps none from starting")
    third.terminate()
    third.wait(10)


def switch_first_clock(window):
    """Right click on the window's leftmost clock, then its "Switch 12/24 hours format"."""
    geometry = dict(line.split("=", 1) for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window],
        capture_output=True, text=True).stdout.split())
    x, y = int(geometry["X"]) + 30, int(geometry["Y"]) + 31
    subprocess.run(["xdotool", "mousemove", str(x), str(y)])
    pause()
    subprocess.run(["xdotool", "click", "3"])
    pause(0.5)
    subprocess.run(["xdotool", "key", "Down", "Down", "Down", "Return"])


def pause(seconds=0.2):
    """A person's pause between input events."""
    time.sleep(seconds)


def resumed_copy_hands_over(program, second_saves_first):
    # A first copy stopped long enough for a second start to take over; the first is
    # resumed and the user changes a clock there, after a change in the second or before
    # any: either way the first does not save, but hands over to the second and closes.
    label = "after the second saved" if second_saves_first else "before the second saved"
    program.write_settings(b"1\r\nF\r\nOne\r\n")
    first = program.start()
    program.shows_window(first)
    first_window = visible_windows(first.pid)[0]
    first.send_signal(signal.SIGSTOP)
    second = program.start()
    if not check(program.shows_window(second), f"{label}: a second copy starts beside a stopped one"):
        return
    second_window = visible_windows(second.pid)[0]
    subprocess.run(["xdotool", "windowmove", second_window, "20", "20"])
    wait_for(lambda: "Position: 20,20" in subprocess.run(
        ["xdotool", "getwindowgeometry", second_window], capture_output=True, text=True).stdout)
    theirs = b"1\r\nF\r\nOne\r\n"
    if second_saves_first:
        switch_first_clock(second_window)
        theirs = b"1\r\nT\r\nOne\r\n"
        check(wait_for(lambda: program.read_settings() == theirs), f"{label}: the second saves")

    first.send_signal(signal.SIGCONT)
    pause(0.5)
    switch_first_clock(first_window)
    box = wait_for(lambda: len(visible_windows(first.pid)) > 1 and visible_windows(first.pid))
    check(bool(box), f"{label}: the first copy tells the user it hands over")
    for window in box or []:
        if window != first_window:
            subprocess.run(["xdotool", "windowactivate", window])
            pause()
            subprocess.run(["xdotool", "key", "Return"])
    try:
        status = first.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"{label}: and closes", str(status))
    check(program.read_settings() == theirs, f"{label}: without saving over the second's clocks",
          repr(program.read_settings()))
    second.terminate()
    check(second.wait(10) == 0 and program.read_settings() == theirs,
          f"{label}: the second keeps its clocks at close", repr(program.read_settings()))


def a_signal_ends_it_with_a_box_up(program):
    # A save fails (the file is write-protected, for root too) and a message box waits
    # for the user: SIGTERM still ends the program, and the file is left as it was.
    program.write_settings(b"1\r\nF\r\nOne\r\n")
    program.write_window_state("vtclock window 3\n400 300\n1\n0\n0\n")  # room around it
    os.chmod(program.settings, 0o444)
    process = program.start()
    program.shows_window(process)
    window = visible_windows(process.pid)[0]
    switch_first_clock(window)
    box = wait_for(lambda: len(visible_windows(process.pid)) > 1)
    check(box, "a failed save is told in a message box")
    # Above the always-on-top clock, which would hide its text, and centred on it.
    boxes = [w for w in visible_windows(process.pid) if w != window]
    if check(len(boxes) == 1, "one message box", repr(boxes)):
        order = wait_for(lambda: [w for w in stacking_order() if w in (window, boxes[0])])
        check(order == [window, boxes[0]], "the box stands above the clock", repr(order))
        # Qt centres the box with its frame, which it can only estimate before the window
        # manager framed it: within the frame's size.
        x, y, w, h = frame_of(window)
        bx, by, bw, bh = frame_of(boxes[0])
        slack = max(frame_extents(boxes[0]) or [0]) + 2
        check(abs((bx + bw // 2) - (x + w // 2)) <= slack and
              abs((by + bh // 2) - (y + h // 2)) <= slack,
              "the box is centred on the clock",
              f"clock {(x, y, w, h)}, box {(bx, by, bw, bh)}, frame {frame_extents(boxes[0])}")
    process.terminate()
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "SIGTERM ends the program while the box waits", str(status))
    os.chmod(program.settings, 0o644)
    check(program.read_settings() == b"1\r\nF\r\nOne\r\n", "the file is left as it was")
    program.remove_window_state()


def command_line(program):
    # --help and --version answer without a window, even without a display, and touch no
    # settings file; an unknown option is an error.
    os.remove(program.settings)
    no_display = {k: v for k, v in program.env.items() if k != "DISPLAY"}
    _, help_text, _ = program.run("--help", env=no_display)
    _, version, _ = program.run("--version", env=no_display)
    check("--version" in help_text and version.startswith("vtclock 1.") and
          not os.path.exists(program.settings), "--help and --version print and exit",
          f"{help_text!r} / {version!r}")
    _, help_all, _ = program.run("--help-all", env=no_display)
    check("--version" in help_all, "--help-all, which --help offers, answers too", help_all)
    # Wrong use is told as such, with a display or without; Qt's own options are no error.
    for env in (program.env, no_display):
        for args, says in ((["--bogus"], "unknown option 'bogus'"),
                           (["extra"], "unexpected argument 'extra'"),
                           (["-style", "fusion", "extra"], "unexpected argument 'extra'")):
            status, _, errors = program.run(*args, env=env)
            check(status == 1 and says in errors.lower() and not os.path.exists(program.settings),
                  f"{' '.join(args)} says so and fails" +
                  ("" if env is program.env else ", without a display"), f"exit {status}: {errors}")

    # Without any display: one line on standard error and a failure status, no core dump.
    bare = {k: v for k, v in program.env.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    status, _, errors = program.run(env=bare)
    check(status == 1 and errors.count("\n") == 1 and
          errors.startswith("vtclock: cannot open a display"),
          "without a display it says so and exits 1", f"exit {status}: {errors!r}")


def main():
    with Program(sys.argv[1]) as program:
        signals_save(program)
        second_copies_start(program)
        resumed_copy_hands_over(program, second_saves_first=True)
        resumed_copy_hands_over(program, second_saves_first=False)
        a_signal_ends_it_with_a_box_up(program)
        command_line(program)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
