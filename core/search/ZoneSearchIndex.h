// Builds the zone search over the catalogue from what the zone database, the city
// table and ICU say of each zone.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/TimeZones.h"
#include "core/search/ZoneSearch.h"

namespace vt {

// The texts the search is built from; any of them may be empty.
struct TZoneSearchSources {
    std::string tzdataZi;     // for its links: "L TARGET LINK"
    std::string zoneTab;      // country codes, coordinates, zone, comment
    std::string zone1970Tab;  // the same, several codes to a zone
    std::string iso3166Tab;   // code, country
    // Each zone's time types, by zone name.
    std::map<std::string, std::vector<TZoneAbbreviation>> abbreviations;
    // The abbreviations of each zone's rules today, winter's and summer's ("GMT", "BST").
    std::map<std::string, std::vector<std::string>> seasons;
    // The names the catalogue shows, by row: where they list places ("(UTC+01:00)
    // Amsterdam, Berlin, Bern…" on Windows), the places are names of the zone.
    std::vector<std::string> displayNames;
    std::shared_ptr<const TPlaceTable> places;
};

// The catalogue's zone names, in catalogue order: all that building a search needs of
// it, so that the building may run on another thread while the catalogue's rules are
// refreshed on this one.
std::vector<std::string> ZoneNames(const TTimeZoneList& zones);
std::vector<std::string> ZoneDisplayNames(const TTimeZoneList& zones);

// What the database below `zoneinfoDir` holds for the zones; the places and display
// names are the caller's.
TZoneSearchSources ReadZoneSearchSources(const std::string& zoneinfoDir,
                                         const std::vector<std::string>& zones);

// One search row per zone. Names in `locale` ("de_DE") come with the English ones;
// `now` picks the long names in use. What the zones read now is set apart, below.
TZoneSearch BuildZoneSearch(const std::vector<std::string>& zones,
                            const TZoneSearchSources& sources, const std::string& locale,
                            std::chrono::sys_seconds now);

// What each zone's clocks read at `now`, by the catalogue's rules.
void SetZoneSearchNow(TZoneSearch& search, const TTimeZoneList& zones,
                      std::chrono::sys_seconds now);

}  // namespace vt
