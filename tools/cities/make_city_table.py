#!/usr/bin/env python3
"""Turns the city list of the npm package city-timezones (MIT, by Kevin Roberts) into
the compact table the zone dialog searches: data/cities.tsv.

    npm pack city-timezones@1.3.4 && tar xzf city-timezones-1.3.4.tgz
    python3 tools/cities/make_city_table.py package/data/cityMap.json > data/cities.tsv

Every city of the list that has a zone is kept. The list is already a map-scale
selection of about 7,300 places, and it is the small ones a population threshold would
drop that users look for by name: capitals such as Belmopan (14,300 people), Funafuti
(4,700) or Stanley (2,200). The whole table is under 250 KB, read only when the zone
dialog first opens, and ranking puts the big cities first anyway.

One row per city and zone, biggest first: name, zone, people.
"""
import json
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        cities = json.load(f)
    best = {}
    for city in cities:
        name = " ".join(str(city.get("city", "")).split())
        zone = str(city.get("timezone") or "")
        people = int(round(float(city.get("pop") or 0)))
        if not name or not zone or "\t" in name:
            continue
        key = (name.casefold(), zone)
        if key not in best or best[key][2] < people:
            best[key] = (name, zone, people)
    rows = sorted(best.values(), key=lambda row: (-row[2], row[0], row[1]))
    out = sys.stdout
    out.write("# Cities of city-timezones 1.3.4 (MIT, Kevin Roberts), made by\n")
    out.write("# tools/cities/make_city_table.py: name, zone, people.\n")
    for name, zone, people in rows:
        out.write(f"{name}\t{zone}\t{people}\n")


if __name__ == "__main__":
    main()
