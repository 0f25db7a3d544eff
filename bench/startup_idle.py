#!/usr/bin/env python3
"""Start-up time, idle CPU, wake-ups and memory of vtclock against a minimal Qt program.

Run in an X server with a window manager:
    tests/x11/with-x-server.sh python3 bench/startup_idle.py build/vtclock build/bench/minimal_label
Start-up is measured from exec to the window being mapped (xdotool sees it), both
programs alike, alternating, 15 runs each; the idle figures come from /proc while
vtclock shows ten added clocks for 60 seconds, and the minimal program, ticking
seconds (--clock), for as long.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def visible_window(klass):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", klass],
                          capture_output=True).returncode == 0


def time_to_window(program, klass):
    start = time.monotonic()
    process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    try:
        while not visible_window(klass):
            if time.monotonic() - start > 20:
                raise RuntimeError(f"{program} showed no window")
            time.sleep(0.002)
        return time.monotonic() - start
    finally:
        process.terminate()
        process.wait()


def proc_status(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise KeyError(field)


def cpu_seconds(pid):
    """CPU time of all the process's threads, to the nanosecond (schedstat)."""
    total = 0
    for thread in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{thread}/schedstat") as stat:
            total += int(stat.read().split()[0])
    return total / 1e9


def idle(command, klass, seconds=60):
    """CPU share of one core, wake-ups per second and VmRSS (KiB) of a settled program."""
    process = subprocess.Popen(command, stderr=subprocess.DEVNULL)
    try:
        while not visible_window(klass):
            time.sleep(0.01)
        time.sleep(5)
        cpu0, t0 = cpu_seconds(process.pid), time.monotonic()
        switches0 = proc_status(process.pid, "voluntary_ctxt_switches")
        time.sleep(seconds)
        cpu1, t1 = cpu_seconds(process.pid), time.monotonic()
        switches1 = proc_status(process.pid, "voluntary_ctxt_switches")
        return ((cpu1 - cpu0) / (t1 - t0) * 100, (switches1 - switches0) / (t1 - t0),
                proc_status(process.pid, "VmRSS"))
    finally:
        process.terminate()
        process.wait()


def main():
    vtclock, minimal = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        clock = os.path.join(work, "vtclock")
        shutil.copy(vtclock, clock)
        runs = {"vtclock": [], "minimal_label": []}
        for _ in range(15):
            runs["minimal_label"].append(time_to_window(minimal, "minimal_label"))
            runs["vtclock"].append(time_to_window(clock, "vtclock"))
        clock_start = statistics.median(runs["vtclock"])
        label_start = statistics.median(runs["minimal_label"])
        print(f"start-up median: vtclock {clock_start * 1000:.0f} ms, "
              f"minimal label {label_start * 1000:.0f} ms, ratio {clock_start / label_start:.2f}")

        # Ten added clocks from the settings file beside the copy, against the least
        # clock: a label showing the time with seconds.
        with open(os.path.join(work, "VtClock.cfg"), "wb") as settings:
            for index in range(10):
                settings.write(f"{index * 40}\r\nF\r\nclock {index}\r\n".encode())
        clock_cpu, clock_wakeups, clock_rss = idle([clock], "vtclock")
        label_cpu, label_wakeups, label_rss = idle([minimal, "--clock"], "minimal_label")
        print(f"idle, vtclock with ten clocks: CPU {clock_cpu:.3f} % of one core, "
              f"{clock_wakeups:.2f} wake-ups per second")
        print(f"idle, minimal label ticking seconds: CPU {label_cpu:.3f} % of one core, "
              f"{label_wakeups:.2f} wake-ups per second, ratio {clock_cpu / label_cpu:.2f}")
        print(f"memory (VmRSS): vtclock with ten clocks {clock_rss / 1024:.1f} MiB, "
              f"minimal label {label_rss / 1024:.1f} MiB, "
              f"difference {(clock_rss - label_rss) / 1024:.1f} MiB")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
