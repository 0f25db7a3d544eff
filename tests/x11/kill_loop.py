#!/usr/bin/env python3
"""Kills the program while it saves, again and again: the settings file is always the
old content or the new, whole. Run inside with-x-server.sh.

Usage: kill_loop.py VTCLOCK ZONEINFO CYCLES

Each cycle writes 50 clocks with LF line ends (the "old" file, as a hand edit leaves
it), starts the clock on it, asks it to close with SIGTERM (which saves the clocks with
CR LF, the "new" file) and sends SIGKILL after a random delay, before, during or
after the save.
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def main():
    vtclock, zoneinfo, cycles = sys.argv[1], sys.argv[2], int(sys.argv[3])
    work = tempfile.mkdtemp(prefix="vtclock-kill-")
    try:
        shutil.copy(vtclock, os.path.join(work, "vtclock"))
        path = os.path.join(work, "VtClock.cfg")
        records = [f"{i % 5}\n{'T' if i % 2 else 'F'}\nclock number {i}\n" for i in range(50)]
        old = "".join(records).encode()
        new = old.replace(b"\n", b"\r\n")
        env = dict(os.environ, TZDIR=zoneinfo, TZ="UTC", LC_ALL="C")
        rng = random.Random(int(os.environ.get("SEED", "1")))
        counts = {"old": 0, "new": 0}
        failures = 0
        for cycle in range(cycles):
            with open(path, "wb") as f:
                f.write(old)
            program = subprocess.Popen([os.path.join(work, "vtclock")], env=env,
                                       stderr=subprocess.DEVNULL)
            time.sleep(0.15 + rng.random() * 0.1)  # started, or nearly
            program.send_signal(signal.SIGTERM)
            time.sleep(rng.random() * 0.02)
            program.kill()
            program.wait()
            with open(path, "rb") as f:
                content = f.read()
            if content == old:
                counts["old"] += 1
            elif content == new:
                counts["new"] += 1
            else:
                failures += 1
                print(f"FAIL: cycle {cycle}: the file is neither whole ({len(content)} bytes)")
        leftovers = [n for n in os.listdir(work) if n.startswith("VtClock.cfg.")
                     and n not in ("VtClock.cfg.zones", "VtClock.cfg.bak", "VtClock.cfg.window")]
        print(f"{cycles} cycles: old {counts['old']}, new {counts['new']}, "
              f"torn {failures}; temporaries left now: {len(leftovers)}")
        print(f"{cycles - failures} passed, {failures} failed")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
