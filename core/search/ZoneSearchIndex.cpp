/*
 * Turns the catalogue's zone list and the database's texts into a filled zone search. A table of
 * rows, built first from the zone names and the database's links, decides which row a name from
 * any source belongs to. Zone names, links, places, display names, countries and ICU's names are
 * then added under that row number, so lists that go by row must keep catalogue order. What the
 * clocks read now is set by a separate call, which can be repeated without building again.
 */
#include "core/search/ZoneSearchIndex.h"

#include <set>
#include <sstream>
#include <unordered_map>

#include "core/io/AtomicFile.h"
#include "core/model/ZoneConversion.h"
#include "core/search/LocalZoneNames.h"
#include "core/settings/WindowsZones.h"
#include "core/tzdb/ZoneFiles.h"
#include "core/tzdb/ZoneTables.h"

namespace vt {

namespace {

// What people call a country besides its ISO name.
const std::multimap<std::string, std::string> kShortCountryNames = {
    {"AE", "UAE"},
    {"AE", "Emirates"},
    {"BA", "Bosnia"},
    {"CD", "DRC"},
    {"CI", "Ivory Coast"},
    {"CN", "PRC"},
    {"CZ", "Czech Republic"},
    {"GB", "UK"},
    {"GB", "England"},
    {"GB", "Great Britain"},
    {"GB", "Northern Ireland"},
    {"GB", "Scotland"},
    {"GB", "Wales"},
    {"HK", "HK"},
    {"KP", "North Korea"},
    {"KR", "South Korea"},
    {"MK", "Macedonia"},
    {"MM", "Burma"},
    {"NL", "Holland"},
    {"SZ", "Swaziland"},
    {"TL", "East Timor"},
    {"TR", "Turkey"},
    {"US", "USA"},
    {"US", "US"},
    {"US", "America"},
    {"VA", "Vatican"},
};

// Zone names to catalogue rows, through the database's links in either direction, so
// that "Asia/Calcutta" or a city's "America/Godthab" finds the row of the zone.
class TZoneRows {
public:
    // Fills FRows in two passes: the catalogue's own names first, then link targets the catalogue
    // does not list. FLinks is declared before FRows and is complete when the body runs.
    TZoneRows(const std::vector<std::string>& zones, const std::string& tzdataZi)
        : FLinks(ZoneLinks(tzdataZi)) {
        // Later rows do not take a name from an earlier one.
        for (std::size_t row = 0; row < zones.size(); ++row) {
            FRows.emplace(zones[row], row);
        }
        // A catalogue zone that is itself a link stands for its target too.
        for (const auto& [link, target] : FLinks) {
            // If the catalogue lists "Asia/Calcutta" but not its target "Asia/Kolkata", the target
            // gets Calcutta's row. Where several listed links share a target, the first in the
            // map's alphabetical order wins, since the target then has a row.
            if (FRows.count(link) != 0 && FRows.count(target) == 0) {
                FRows.emplace(target, FRows.at(link));
            }
        }
    }

    // Tries the names along the links until one has a row; nullopt if none has. A caller must skip
    // such a name, as it belongs to no catalogue zone.
    std::optional<std::size_t> Row(const std::string& name) const {
        return FindThroughLinks(FLinks, name, [this](const std::string& step) {
            const auto row = FRows.find(step);
            return row != FRows.end() ? std::optional(row->second) : std::nullopt;
        });
    }

    const std::map<std::string, std::string>& Links() const { return FLinks; }
    // Holds the catalogue's names and also the targets the constructor added, so a key here need
    // not be a listed zone.
    const std::unordered_map<std::string, std::size_t>& Direct() const { return FRows; }

private:
    std::map<std::string, std::string> FLinks;  // link -> target
    std::unordered_map<std::string, std::size_t> FRows;
};

// Empty parts are dropped, so empty text gives no parts. Spaces stay: "Berlin, Bern" split at the
// comma gives "Berlin" and " Bern".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

void AddZoneNames(TZoneSearch& search, const std::vector<std::string>& zones,
                  const TZoneRows& rows) {
    for (std::size_t row = 0; row < zones.size(); ++row) {
        search.Add(row, zones[row], TNameKind::Zone);
        // "Europe/Berlin" is added whole, then as "Europe" and "Berlin". A name without a slash
        // comes twice, which Add ignores.
        for (const std::string& part : Split(zones[row], '/')) {
            search.Add(row, part, TNameKind::Zone);
        }
    }
    for (const auto& [link, target] : rows.Links()) {
        if (const auto row = rows.Row(link)) {
            search.Add(*row, link, TNameKind::OldName);
        }
    }
}

// Where places are filed: every zone and link name the catalogue has a row for, and
// where the rows are the registry's keys, every tz zone the key stands for.
void SetRowsOfZones(TZoneSearch& search, const TZoneRows& rows) {
    for (const auto& [zone, row] : rows.Direct()) {
        search.SetRowOfZone(zone, row);
        for (const std::string_view standsFor : TzZonesOfWindowsKey(zone)) {
            // A tz zone that already reaches a row by name or link keeps it; the registry key's
            // row is only for zones that have none.
            if (!rows.Row(std::string(standsFor))) {
                search.SetRowOfZone(std::string(standsFor), row);
            }
        }
    }
    // Direct() lacks the links that the catalogue does not list, so each is filed here under the
    // row it leads to.
    for (const auto& [link, target] : rows.Links()) {
        if (const auto row = rows.Row(link)) {
            search.SetRowOfZone(link, *row);
        }
    }
}

// "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna": the places after
// the offset.
void AddDisplayedPlaces(TZoneSearch& search, const std::vector<std::string>& displayNames) {
    for (std::size_t row = 0; row < displayNames.size(); ++row) {
        const std::string& shown = displayNames[row];
        const std::size_t close = shown.find(") ");
        // In "(UTC+01:00) Amsterdam" the ") " is at 10, so the places start at 12. A name that
        // does not open with a bracket is taken from its start, even if ") " comes later in it.
        const std::size_t start =
            shown.rfind('(', 0) == 0 && close != std::string::npos ? close + 2 : 0;
        for (std::string place : Split(shown.substr(start), ',')) {
            place.erase(0, place.find_first_not_of(' '));
            search.Add(row, place, TNameKind::Note);
        }
    }
}

// Gives rows their countries' names from two tables of the same layout: codes, coordinates, zone
// and an optional comment. Lines with too few fields, or whose zone has no row, are passed over.
void AddCountries(TZoneSearch& search, const TZoneRows& rows, const TZoneSearchSources& sources,
                  const TLocalZoneNames& local, const TLocalZoneNames& english) {
    std::map<std::string, std::string> isoNames;
    ForEachTableRowIn(sources.iso3166Tab, [&](const std::vector<std::string>& fields) {
        if (fields.size() >= 2) {
            isoNames[fields[0]] = fields[1];
        }
    });
    // Each code's names, asked of ICU once: zones share countries.
    std::map<std::string, std::vector<std::string>> namesByCode;
    // Fills a code's list on first use and returns a reference to it, which stays valid because a
    // std::map does not move its entries when others are added.
    const auto namesOf = [&](const std::string& code) -> const std::vector<std::string>& {
        auto [names, added] = namesByCode.try_emplace(code);
        if (added) {
            if (const auto iso = isoNames.find(code); iso != isoNames.end()) {
                names->second.push_back(iso->second);
            }
            names->second.push_back(local.CountryName(code));
            names->second.push_back(english.CountryName(code));
            const auto [first, last] = kShortCountryNames.equal_range(code);
            for (auto name = first; name != last; ++name) {
                names->second.push_back(name->second);
            }
        }
        return names->second;
    };
    // zone.tab gives each country its own zone; zone1970.tab adds the countries whose
    // clocks another zone's rules keep (Europe/Brussels keeps the Netherlands' too),
    // which rank below the country's own ("holland": Europe/Amsterdam first).
    std::set<std::pair<std::string, std::size_t>> own;
    const auto addTable = [&](const std::string& table, bool owns) {
        ForEachTableRowIn(table, [&](const std::vector<std::string>& fields) {
            if (fields.size() < 3) {
                return;
            }
            const auto row = rows.Row(fields[2]);
            if (!row) {
                return;
            }
            for (const std::string& code : Split(fields[0], ',')) {
                if (owns) {
                    own.emplace(code, *row);
                }
                // Ownership goes by code and row, not by zone name. If "Europe/Amsterdam" has no
                // row of its own and links to "Europe/Brussels", the Dutch line of zone.tab lands
                // on the Brussels row, and NL counts as that row's own country in the second table
                // too.
                const bool owned = owns || own.count({code, *row}) != 0;
                const TNameKind kind = owned ? TNameKind::Country : TNameKind::SharedCountry;
                search.AddCountry(*row, code, owned);
                for (const std::string& name : namesOf(code)) {
                    search.Add(*row, name, kind);
                }
            }
            if (fields.size() >= 4) {
                search.Add(*row, fields[3], TNameKind::Note);
            }
        });
    };
    // zone.tab must come first: it fills `own`, which the second pass consults. The other way
    // round, each country in zone1970.tab would be added as shared.
    addTable(sources.zoneTab, true);
    addTable(sources.zone1970Tab, false);
}

// Copies one text field of each zone, chosen by member pointer, in list order, so that an index in
// the result is the catalogue row.
std::vector<std::string> EachZones(const TTimeZoneList& zones, std::string TTimeZoneInfo::*name) {
    std::vector<std::string> names;
    names.reserve(zones.size());
    for (const auto& zone : zones) {
        names.push_back((*zone).*name);
    }
    return names;
}

}  // namespace

std::vector<std::string> ZoneNames(const TTimeZoneList& zones) {
    return EachZones(zones, &TTimeZoneInfo::KeyName);
}

std::vector<std::string> ZoneDisplayNames(const TTimeZoneList& zones) {
    return EachZones(zones, &TTimeZoneInfo::DisplayName);
}

TZoneSearchSources ReadZoneSearchSources(const std::string& zoneinfoDir,
                                         const std::vector<std::string>& zones) {
    TZoneSearchSources sources;
    // A file that cannot be read counts as empty text, so the search is built with fewer names
    // instead of failing.
    const auto read = [&](const char* name) {
        return ReadWholeFile(zoneinfoDir + "/" + name).value_or(std::string());
    };
    sources.tzdataZi = read("tzdata.zi");
    sources.zoneTab = read("zone.tab");
    sources.zone1970Tab = read("zone1970.tab");
    sources.iso3166Tab = read("iso3166.tab");
    for (const std::string& zone : zones) {
        // A zone without readable abbreviations gets no entry in either map; BuildZoneSearch looks
        // both up with find and skips it.
        if (std::optional<TZoneAbbreviations> found = ReadZoneAbbreviations(zoneinfoDir, zone)) {
            sources.abbreviations[zone] = std::move(found->types);
            sources.seasons[zone] = std::move(found->seasons);
        }
    }
    return sources;
}

// Needs `zones` and the display names in the same order, as both are addressed by row. The result
// has no current readings until SetZoneSearchNow is called.
TZoneSearch BuildZoneSearch(const std::vector<std::string>& zones,
                            const TZoneSearchSources& sources, const std::string& locale,
                            std::chrono::sys_seconds now) {
    TZoneSearch search(zones.size());
    const TZoneRows rows(zones, sources.tzdataZi);
    const TLocalZoneNames local(locale);
    const TLocalZoneNames english("en");
    AddZoneNames(search, zones, rows);
    SetRowsOfZones(search, rows);
    search.SetPlaces(sources.places);
    AddDisplayedPlaces(search, sources.displayNames);
    AddCountries(search, rows, sources, local, english);
    for (std::size_t row = 0; row < zones.size(); ++row) {
        // With an English locale both sources offer the same names; Add does not take a name twice
        // for one row.
        for (const TLocalZoneNames* names : {&local, &english}) {
            for (const std::string& name : names->ZoneNames(zones[row], now)) {
                search.Add(row, name, TNameKind::LocalName);
            }
        }
        for (const std::string& name : local.Abbreviations(zones[row], now)) {
            search.Add(row, name, TNameKind::Season);
        }
        if (const auto seasons = sources.seasons.find(zones[row]);
            seasons != sources.seasons.end()) {
            for (const std::string& name : seasons->second) {
                // "+09" is an offset, found as one.
                if (!name.empty() && name[0] != '+' && name[0] != '-') {
                    search.Add(row, name, TNameKind::Season);
                }
            }
        }
        // These are not added as names here: the search keeps them so that SetNow can pick the one
        // matching the current offset and season.
        const auto types = sources.abbreviations.find(zones[row]);
        if (types != sources.abbreviations.end()) {
            for (const TZoneAbbreviation& type : types->second) {
                search.AddAbbreviation(row, type);
            }
        }
    }
    return search;
}

// Pairs zones and rows by index, so `zones` must have the order the search was built with. If the
// lengths differ, only the common part is set.
void SetZoneSearchNow(TZoneSearch& search, const TTimeZoneList& zones,
                      std::chrono::sys_seconds now) {
    for (std::size_t row = 0; row < zones.size() && row < search.Rows(); ++row) {
        const TIME_ZONE_INFORMATION& tzi = zones[row]->TZI;
        // Clearing matters on a repeated call: otherwise the row would keep answering to its
        // previous reading.
        if (zones[row]->Unreadable) {
            search.ClearNow(row);
            continue;
        }
        const std::chrono::minutes bias = BiasInForceAt(tzi, now);
        // With Bias -60, StandardBias 0 and DaylightBias -60, a bias in force of -120 means
        // daylight time and -60 does not. Were the two seasonal biases equal, the last comparison
        // would hold all year, so that case is ruled out first.
        const bool daylight = tzi.DaylightDate.wMonth != 0 &&
                              tzi.DaylightBias != tzi.StandardBias &&
                              bias.count() == std::int64_t{tzi.Bias} + tzi.DaylightBias;
        // A Windows bias is what is added to local time to get UTC, so the sign flips: -120
        // becomes 120 minutes east, "UTC+02:00".
        search.SetNow(row, -bias, daylight);
    }
}

}  // namespace vt
