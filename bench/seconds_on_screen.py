#!/usr/bin/env python3
"""How soon the local clock's seconds turn on the screen, with 0, 10 and 50 added clocks.

Run in an X server with a window manager, wide enough for fifty clocks:
    VTCLOCK_SCREEN=3400x300x24 tests/x11/with-x-server.sh \\
        python3 bench/seconds_on_screen.py build/vtclock build/bench/pixel_seconds [SECONDS]
For each count, vtclock starts with that many clocks in the settings file beside a copy
of it, and pixel_seconds reads the local clock's pixels for SECONDS (60 unless given),
then stops and continues the program five times. Figures are milliseconds after the
whole second of CLOCK_REALTIME (median, p99, max), seconds without a change (skipped)
or with two (doubled), and from SIGCONT to the redrawn picture.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

LOCAL_CLOCK = (70, 22, 18)  # width, top, height: the rightmost panel under the title


def window_of(pid):
    for _ in range(400):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise RuntimeError("vtclock showed no window")


def width_of(window):
    shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True).stdout
    return int(dict(line.split("=") for line in shape.split())["WIDTH"])


def watch(vtclock, watcher, clocks, seconds):
    work = tempfile.mkdtemp()
    try:
        program = os.path.join(work, "vtclock")
        shutil.copy(vtclock, program)
        with open(os.path.join(work, "VtClock.cfg"), "wb") as settings:
            for index in range(clocks):
                settings.write(f"{index * 7}\r\nF\r\nclock {index}\r\n".encode())
        process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
        try:
            window = window_of(process.pid)
            time.sleep(2)  # settled: fonts loaded, first paints done
            width, top, height = LOCAL_CLOCK
            left = width_of(window) - width
            result = subprocess.run([watcher, window, str(left), str(top), str(width),
                                     str(height), str(seconds), str(process.pid)],
                                    capture_output=True, text=True, check=True)
            return result.stdout.strip()
        finally:
            process.terminate()
            process.wait()
    finally:
        shutil.rmtree(work)


def main():
    vtclock, watcher = sys.argv[1], sys.argv[2]
    seconds = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    for clocks in (0, 10, 50):
        print(f"{clocks} clocks: {watch(vtclock, watcher, clocks, seconds)}", flush=True)


if __name__ == "__main__":
    main()
