#!/usr/bin/env python3
"""Fails when an include runs against the layers' order (docs/design.md, "Layout"):

    core/io < core/model < core/tzdb < core/rules < core/settings < core/search
    core/posix, core/windows: the system's side of the core's interfaces, on any of it
    components on the core; services (no widget) on the core; forms on services,
    components and the core; app (the start) on forms and all below; main.cpp on all;
    tools on the core; none of components, services, forms and app includes the core's
    system side, which the core stands for

A file may include its own folder and the layers below it, never above; no core or
tools file includes Qt. Every source file on disk is read, whether git knows it yet or
not, and an include is resolved as the compiler would: beside the including file
first ("../search/ZoneSearch.h"), then from the top of the tree.

    scripts/check-layers.py              the tree
    scripts/check-layers.py --self-test  planted includes it must refuse or let pass
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORE_ORDER = ["io", "model", "tzdb", "rules", "settings", "search"]
PLATFORM = {"posix", "windows"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ("core", "components", "services", "forms", "app", "tools")
SKIPPED = {"build", ".git", "__pycache__"}


def layer(path):
    """The layer of a file or include path, relative to the top of the tree:
    ("core", rank), ("platform",), ("components",) …; None for what is no layer of the
    program (tests, benchmarks, system headers)."""
    parts = path.split("/")
    if parts[0] == "core" and len(parts) > 2:
        if parts[1] in PLATFORM:
            return ("platform",)
        if parts[1] in CORE_ORDER:
            return ("core", CORE_ORDER.index(parts[1]))
    if parts[0] in ("components", "services", "forms", "app", "tools") and len(parts) > 1:
        return (parts[0],)
    if path == "main.cpp":
        return ("main",)
    return None


def allowed(source, target, included):
    if source[0] in ("core", "platform", "tools") and included.startswith("Qt"):
        return False
    if target is None:
        return True
    kind = source[0]
    if kind == "core":
        return target[0] == "core" and target[1] <= source[1]
    if kind == "platform":
        return target[0] in ("core", "platform")
    if kind == "tools":
        return target[0] in ("core", "platform", "tools")
    if kind == "components":
        return target[0] in ("core", "components")
    if kind == "services":
        return target[0] in ("core", "services")
    if kind == "forms":
        return target[0] in ("core", "components", "services", "forms")
    if kind == "app":
        return target[0] in ("core", "components", "services", "forms", "app")
    return target[0] != "main"  # main.cpp on all


def resolve(path, quote, included, exists):
    """The included file's path from the top of the tree, as the compiler finds it."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
        if not beside.startswith("..") and exists(beside):
            return beside.replace(os.sep, "/")
    return os.path.normpath(included).replace(os.sep, "/")


def wrong_includes(path, text, exists):
    source = layer(path)
    if source is None:
        return []
    wrong = []
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, included = match.groups()
        target = layer(resolve(path, quote, included, exists))
        if not allowed(source, target, included):
            wrong.append(f"{path}:{number}: includes {included}")
    return wrong


def tree_files():
    found = ["main.cpp"] if os.path.exists(os.path.join(ROOT, "main.cpp")) else []
    for top in SOURCES:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = [d for d in dirs if d not in SKIPPED]
            for name in files:
                if name.endswith((".h", ".cpp", ".inc")):
                    found.append(os.path.relpath(os.path.join(folder, name), ROOT))
    return sorted(path.replace(os.sep, "/") for path in found)


def exists(path):
    return os.path.exists(os.path.join(ROOT, path))


def check_tree():
    files = tree_files()
    wrong = []
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8") as text:
            wrong += wrong_includes(path, text.read(), exists)
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} includes run against the layers' order (scripts/check-layers.py)")
        return 1
    print(f"layers: {len(files)} files, every include runs down")
    return 0


# Planted includes: (the including file, the include line, whether it is refused).
PLANTED = [
    ("core/model/TimeZones.cpp", '#include "core/search/ZoneSearch.h"', True),
    ("core/model/TimeZones.cpp", '#include "../search/ZoneSearch.h"', True),
    ("core/search/ZoneSearch.cpp", '#include "../model/TimeZones.h"', False),
    ("core/search/ZoneSearch.cpp", '#include "ZoneSearchIndex.h"', False),
    ("core/tzdb/Tzif.cpp", "#include <QtCore/QString>", True),
    ("core/windows/SystemZones.cpp", '#include "core/rules/ZoneCatalogue.h"', False),
    ("components/QorClock.cpp", '#include "forms/Main.h"', True),
    ("components/QorClock.cpp", '#include "../forms/Main.h"', True),
    ("components/QorClock.cpp", '#include "core/posix/LocaleReader.h"', True),
    ("forms/Main.cpp", '#include "components/QorClock.h"', False),
    ("forms/Main.cpp", '#include "core/windows/Win32.h"', True),
    ("forms/Main.cpp", '#include "services/ZoneService.h"', False),
    ("forms/Main.cpp", '#include "app/SingleInstance.h"', True),
    ("forms/Main.cpp", '#include "../app/Translations.h"', True),
    ("services/ZoneService.cpp", '#include "components/QorClock.h"', True),
    ("services/ZoneService.cpp", '#include "forms/Main.h"', True),
    ("services/ZoneService.cpp", '#include "core/posix/LocaleReader.h"', True),
    ("services/windows/ZoneDatabaseWatch.cpp", '#include "../ZoneDatabaseWatch.h"', False),
    ("components/QorClock.cpp", '#include "services/TimeShift.h"', True),
    ("app/SingleInstance.cpp", '#include "forms/Main.h"', False),
    ("app/Translations.cpp", '#include "core/windows/Win32.h"', True),
    ("tools/vtclock_zones.cpp", '#include "forms/Main.h"', True),
    ("tools/vtclock_zones.cpp", "#include <QtWidgets/QLabel>", True),
    ("tools/vtclock_zones.cpp", '#include "core/rules/ZoneCatalogue.h"', False),
    ("main.cpp", '#include "forms/Main.h"', False),
    ("tests/core/TzifTest.cpp", '#include "forms/Main.h"', False),
]


def self_test():
    failed = 0
    for path, line, refused in PLANTED:
        got = bool(wrong_includes(path, line, exists))
        if got != refused:
            failed += 1
            print(f"FAIL: {path}: {line} {'let pass' if refused else 'refused'}")
    print(f"{len(PLANTED) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(self_test() if sys.argv[1:] == ["--self-test"] else check_tree())
