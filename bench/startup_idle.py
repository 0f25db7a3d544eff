#!/usr/bin/env python3
"""Start-up time, idle CPU, wake-ups and memory of vtclock against a minimal Qt program.

Run in an X server with a window manager:
    tests/x11/with-x-server.sh python3 bench/startup_idle.py build/vtclock build/bench/minimal_label
Start-up is measured from exec to the window manager mapping the window (xev on the
root window tells, so nothing polls meanwhile), both programs alike, alternating, 31
runs each; the idle figures come from /proc, three alternating rounds of 30 seconds
each, vtclock showing ten added clocks against the minimal program ticking seconds
(--clock).
"""
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def visible_window(klass):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", klass],
                          capture_output=True).returncode == 0


class MapWatch:
    """Tells when a window is mapped on the screen: xev listens on the root window and
    prints the window manager's MapNotify, so nothing polls while a program starts."""

    def __init__(self):
        self.xev = subprocess.Popen(["xev", "-root", "-event", "substructure"],
                                    stdout=subprocess.PIPE, text=True, bufsize=1)
        self.maps = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.5)

    def _read(self):
        for line in self.xev.stdout:
            if line.startswith("MapNotify"):
                self.maps.put(time.monotonic())

    def time_to_window(self, command):
        time.sleep(0.3)
        while not self.maps.empty():
            self.maps.get()
        start = time.monotonic()
        process = subprocess.Popen(command, stderr=subprocess.DEVNULL)
        try:
            return self.maps.get(timeout=20) - start
        finally:
            process.terminate()
            process.wait()

    def close(self):
        self.xev.terminate()
        self.xev.wait()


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
        watch = MapWatch()
        for _ in range(31):
            runs["minimal_label"].append(watch.time_to_window([minimal]))
            runs["vtclock"].append(watch.time_to_window([clock]))
        watch.close()
        clock_start = statistics.median(runs["vtclock"])
        label_start = statistics.median(runs["minimal_label"])
        ratios = [c / m for c, m in zip(runs["vtclock"], runs["minimal_label"])]
        print(f"start-up median: vtclock {clock_start * 1000:.0f} ms, "
              f"minimal label {label_start * 1000:.0f} ms, ratio {clock_start / label_start:.2f} "
              f"(median of paired ratios {statistics.median(ratios):.2f})")

        # Ten added clocks from the settings file beside the copy, against the least
        # clock: a label showing the time with seconds.
        with open(os.path.join(work, "VtClock.cfg"), "wb") as settings:
            for index in range(10):
                settings.write(f"{index * 40}\r\nF\r\nclock {index}\r\n".encode())
        # Alternating rounds, as the machine's background load drifts.
        clock_runs, label_runs = [], []
        for _ in range(3):
            clock_runs.append(idle([clock], "vtclock", 30))
            label_runs.append(idle([minimal, "--clock"], "minimal_label", 30))
        clock_cpu = statistics.median(run[0] for run in clock_runs)
        clock_wakeups = statistics.median(run[1] for run in clock_runs)
        clock_rss = clock_runs[-1][2]
        label_cpu = statistics.median(run[0] for run in label_runs)
        label_wakeups = statistics.median(run[1] for run in label_runs)
        label_rss = label_runs[-1][2]
        print(f"idle, vtclock with ten clocks: CPU {clock_cpu:.3f} % of one core, "
              f"{clock_wakeups:.2f} wake-ups per second (median of 3 x 30 s)")
        print(f"idle, minimal label ticking seconds: CPU {label_cpu:.3f} % of one core, "
              f"{label_wakeups:.2f} wake-ups per second, ratio {clock_cpu / label_cpu:.2f}")
        print(f"memory (VmRSS): vtclock with ten clocks {clock_rss / 1024:.1f} MiB, "
              f"minimal label {label_rss / 1024:.1f} MiB, "
              f"difference {(clock_rss - label_rss) / 1024:.1f} MiB")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
