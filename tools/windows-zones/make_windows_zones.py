#!/usr/bin/env python3
"""Turns CLDR's table of Windows' zone keys and the tz zones they stand for, as the npm
package cldr-core has it (Unicode License v3), into the table the core carries:
core/settings/WindowsZoneData.inc, a C++ raw string.

    npm pack cldr-core@44.1.0 && tar xzf cldr-core-44.1.0.tgz
    python3 tools/windows-zones/make_windows_zones.py \\
        package/supplemental/windowsZones.json /usr/share/zoneinfo/tzdata.zi \\
        > core/settings/WindowsZoneData.inc

One line per registry key: the key, a tab, then its tz zones separated by blanks, the
key's main zone (CLDR's territory "001") first, the others in the table's order. CLDR
keeps a zone's old name where tz has since renamed it ("Asia/Calcutta"); the tz
database's links (tzdata.zi) add the present one after it ("Asia/Kolkata"), under which
the place table files its places. The
Windows build files places (kept by tz zone) under the registry's rows with it, and
settings files move between the systems with it where no ICU is at hand.
"""
import json
import sys


def links(path):
    """tz's links, old name -> present zone."""
    found = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            fields = line.split()
            if len(fields) == 3 and fields[0] == "L":
                found[fields[2]] = fields[1]
    return found


def main(path, tzdata):
    renamed = links(tzdata)
    with open(path, encoding="utf-8") as source:
        mapping = json.load(source)["supplemental"]["windowsZones"]["mapTimezones"]
    zones = {}
    for entry in mapping:
        zone = entry["mapZone"]
        key, territory, names = zone["_other"], zone["_territory"], zone["_type"].split()
        names = [n for name in names for n in [name] + ([renamed[name]] if name in renamed else [])]
        listed = zones.setdefault(key, [])
        for name in names:
            if name in listed:
                continue
            if territory == "001" and name == names[0]:
                listed.insert(0, name)
            else:
                listed.append(name)
    print("// Made by tools/windows-zones/make_windows_zones.py from CLDR's windowsZones")
    print("// (cldr-core, Unicode License v3). Do not edit.")
    print('R"(', end="")
    for key in sorted(zones):
        print(f"{key}\t{' '.join(zones[key])}")
    print(')"')


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
