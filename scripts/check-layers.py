#!/usr/bin/env python3
"""Fails when an include runs against the layers' order (docs/design.md, "Layout"):

    core/io < core/model < core/tzdb < core/rules < core/settings < core/search
    core/posix, core/windows: the system's side of the core's interfaces, on any of it
    components on the core; forms on components and the core; main.cpp on all;
    neither includes the core's system side, which the core stands for

A file may include its own folder and the layers below it, never above; no core file
includes Qt.
    scripts/check-layers.py
"""
import re
import subprocess
import sys

CORE_ORDER = ["io", "model", "tzdb", "rules", "settings", "search"]
PLATFORM = {"posix", "windows"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer(path):
    """The layer of a file or include path: ("core", rank), ("components",) …; None
    for what is no layer of the program (tests, tools, benchmarks, system headers)."""
    parts = path.split("/")
    if parts[0] == "core" and len(parts) > 2:
        if parts[1] in PLATFORM:
            return ("platform",)
        if parts[1] in CORE_ORDER:
            return ("core", CORE_ORDER.index(parts[1]))
    if parts[0] in ("components", "forms") and len(parts) > 1:
        return (parts[0],)
    return None


def allowed(source, target, included):
    if source[0] in ("core", "platform") and included.startswith("Qt"):
        return False
    if target is None:
        return True
    kind = source[0]
    if kind == "core":
        return target[0] == "core" and target[1] <= source[1]
    if kind == "platform":
        return target[0] in ("core", "platform")
    if kind == "components":
        return target[0] in ("core", "components")
    return target[0] in ("core", "components", "forms")


def main():
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], capture_output=True, text=True,
                           check=True).stdout.split()
    wrong = []
    for path in files:
        source = layer(path)
        if source is None:
            continue
        with open(path, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match and not allowed(source, layer(match.group(1)), match.group(1)):
                    wrong.append(f"{path}:{number}: includes {match.group(1)}")
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} includes run against the layers' order (scripts/check-layers.py)")
        return 1
    print(f"layers: {len(files)} files, every include runs down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
