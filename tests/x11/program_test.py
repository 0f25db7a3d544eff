#!/usr/bin/env python3
"""The program as the desktop starts and ends it: a termination signal is a close request,
so the clocks are saved; a second copy starts beside a hung or killed first one; the
command line. Run inside with-x-server.sh. Usage: program_test.py VTCLOCK"""
import os
import signal
import subprocess
import sys

from vtprogram import Checks, Program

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
    status, _, errors = program.run("--bogus")
    check(status != 0 and "unknown option" in errors.lower() and
          not os.path.exists(program.settings), "an unknown option says so and fails",
          f"exit {status}: {errors}")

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
        command_line(program)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
