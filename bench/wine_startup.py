#!/usr/bin/env python3
"""Start-up time and memory of the Windows program under Wine against a minimal Qt for
Windows label built the same way (the target minimal_label of the Windows build).

Run in an X server with a window manager and a Wine prefix:
    scripts/build-windows.sh
    cmake --build build-windows-app --target minimal_label
    tests/x11/with-x-server.sh tests/wine/with-wine.sh python3 bench/wine_startup.py \\
        build-windows-app/Vantri.Clock build-windows-app/minimal_label.exe

Both start from copies in the prefix's C: drive, alternating, 11 runs each (the first
pair, which loads Wine's own DLLs from cold, is left out). Start-up runs from the start
of `wine` to the window on the screen; memory is the program process's VmRSS (Wine's
process for the .exe) 5 seconds after its window showed.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

APP, LABEL = (os.path.abspath(a) for a in sys.argv[1:3])
DRIVE = os.path.join(os.environ["WINEPREFIX"], "drive_c")
RUNS = int(os.environ.get("VTCLOCK_RUNS", "11"))


def visible(name):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", name],
                          capture_output=True).returncode == 0


def pattern(image):
    """The program's own process, as Wine names it ("C:\\Vantri.Clock\\vtclock.exe"),
    and no other process whose command line merely mentions it."""
    return "^C:.Vantri.Clock." + image.replace(".", "[.]")


def rss_kib(image):
    found = subprocess.run(["pgrep", "-f", pattern(image)], capture_output=True,
                           text=True).stdout.split()
    total = 0
    for pid in found:
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        total = max(total, int(line.split()[1]))
        except FileNotFoundError:
            pass
    return total


def run_once(windows_path, image, klass):
    start = time.monotonic()
    process = subprocess.Popen(["wine", windows_path], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while not visible(klass):
        if time.monotonic() - start > 60:
            break
        time.sleep(0.01)
    shown = time.monotonic() - start
    time.sleep(5)
    memory = rss_kib(image)
    process.kill()
    subprocess.run(["pkill", "-f", pattern(image)])
    process.wait()
    time.sleep(0.5)
    return shown, memory


def main():
    shutil.copytree(APP, os.path.join(DRIVE, "Vantri.Clock"), dirs_exist_ok=True)
    shutil.copy(LABEL, os.path.join(DRIVE, "Vantri.Clock", "minimal_label.exe"))
    results = {"vtclock": [], "label": []}
    for run in range(RUNS + 1):
        for name, path, image, klass in (
                ("vtclock", "C:\\Vantri.Clock\\vtclock.exe", "vtclock.exe", "vtclock"),
                ("label", "C:\\Vantri.Clock\\minimal_label.exe", "minimal_label.exe",
                 "minimal_label")):
            shown, memory = run_once(path, image, klass)
            if run > 0:
                results[name].append((shown, memory))
    for name, values in results.items():
        times = [t for t, _ in values]
        memory = [m for _, m in values]
        print(f"{name}: start-up median {statistics.median(times) * 1000:.0f} ms "
              f"(min {min(times) * 1000:.0f}, max {max(times) * 1000:.0f}), "
              f"VmRSS median {statistics.median(memory) / 1024:.1f} MiB over {len(values)} runs")


if __name__ == "__main__":
    main()
