#!/usr/bin/env python3
"""Kills the program while it saves, again and again: the settings file is always the
old content or the new, whole. Run inside with-x-server.sh.

Usage: kill_loop.py VTCLOCK ZONEINFO CYCLES

Each cycle writes 50 clocks with LF line ends (the "old" file, as a hand edit leaves
it), starts the clock on it, waits for its window, asks it to close with SIGTERM (which
saves the clocks with CR LF, the "new" file) and sends SIGKILL after a random delay,
before, during or after the save. Both whole outcomes must occur: a loop whose kills
all land on one side of the save shows nothing.
"""
import os
import random
import signal
import sys
import time

from vtprogram import Program


def main():
    vtclock, zoneinfo, cycles = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with Program(vtclock, zoneinfo) as program:
        records = [f"{i % 5}\n{'T' if i % 2 else 'F'}\nclock number {i}\n" for i in range(50)]
        old = "".join(records).encode()
        new = old.replace(b"\n", b"\r\n")
        rng = random.Random(int(os.environ.get("SEED", "1")))
        counts = {"old": 0, "new": 0}
        failures = 0
        for cycle in range(cycles):
            program.write_settings(old)
            process = program.start()
            if not Program.shows_window(process):
                failures += 1
                print(f"FAIL: cycle {cycle}: no window")
            process.send_signal(signal.SIGTERM)
            # The kill lands at a random moment around the save: a deliberate delay, the
            # one place these tests do not wait for a condition.
            time.sleep(rng.random() * 0.03)
            process.kill()
            process.wait()
            content = program.read_settings()
            if content == old:
                counts["old"] += 1
            elif content == new:
                counts["new"] += 1
            else:
                failures += 1
                print(f"FAIL: cycle {cycle}: the file is neither whole ({len(content)} bytes)")
        leftovers = [n for n in os.listdir(program.work)
                     if n.startswith(".VtClock.cfg.vtclock-save-")]
        print(f"{cycles} cycles: old {counts['old']}, new {counts['new']}, "
              f"torn {failures}; temporaries left now: {len(leftovers)}")
        if cycles >= 20 and (counts["old"] == 0 or counts["new"] == 0):
            failures += 1
            print("FAIL: every kill landed on the same side of the save")
        print(f"{cycles - failures} passed, {failures} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
