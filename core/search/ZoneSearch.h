// Finding catalogue zones by what people call the place: the zone's name and old
// names, its cities with their airports' codes, its regions, its country in any
// language, its names in the user's language, and what its clocks read now
// (abbreviation, offset). Rows are catalogue positions.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/search/PlaceTable.h"
#include "core/tzdb/ZoneFiles.h"

namespace vt {

// Listed in the order that breaks a tie between equally good matches; what kind of
// name it is ranks first (see Find).
enum class TNameKind : std::uint8_t {
    Zone,           // the zone's name or a part of it: shown by the row itself
    City,           // a place the zone's time is kept in
    Region,         // a first-level region whose biggest place keeps the zone's time
    Country,        // a country's name, in any language, or its short name ("UK")
    LocalName,      // the zone's name in the user's language ("Tokio")
    Note,           // the zone database's comment on the zone ("Beijing Time")
    OldName,        // a name the zone database keeps as a link ("Asia/Calcutta")
    SharedCountry,  // a country whose own zone is another that keeps the same time
    Season,         // an abbreviation of the zone's rules, in either season ("BST")
    Now,            // the abbreviation or UTC offset the zone's clocks read now
    Code,           // the code of an airport of a place the zone's time is kept in
};

struct TZoneHit {
    std::size_t row = 0;
    // What matched, when it is not the zone's name: "India", "Delhi", "UTC+05:30".
    std::string why;
    TNameKind kind = TNameKind::Zone;  // what kind of name `why` is
};

class TZoneSearch {
public:
    explicit TZoneSearch(std::size_t rows);

    std::size_t Rows() const { return FRowSize.size(); }

    // A name of the zone at `row`; `people` is a city's population, which ranks it.
    // A name the row already has is not added twice; one with an umlaut is found by
    // its German spelling too ("Zürich", "zuerich").
    void Add(std::size_t row, std::string_view name, TNameKind kind, std::int64_t people = 0);
    // The row whose zone a place filed under this zone name keeps time by: the zone's
    // own row, or the row of the zone a link leads to.
    void SetRowOfZone(std::string zone, std::size_t row);
    // The places of the world by all their names, each a name of its zone's row. Null
    // lets the table go (it is large, and only the dialog needs it); what ranks a
    // row's own names (its biggest place) stays.
    void SetPlaces(std::shared_ptr<const TPlaceTable> places);
    bool HasPlaces() const { return FPlaces != nullptr; }
    // The zone at `row` keeps the time of the country of this ISO 3166 code: as its own
    // zone, or (`own` false) by another's rules. The country's names in the table of
    // places find the row.
    void AddCountry(std::size_t row, const std::string& code, bool own);
    // The zone's time types, for naming what its clocks read at a given moment.
    void AddAbbreviation(std::size_t row, TZoneAbbreviation abbreviation);
    // What the zone's clocks read now: the abbreviation of the matching time type
    // and the offset become names of the row until the next call.
    void SetNow(std::size_t row, std::chrono::minutes offset, bool daylight);
    // The row no longer has a known time: it matches by its names only.
    void ClearNow(std::size_t row);

    // The rows that match, best first: an exact name before a word that starts with
    // the text before the text anywhere inside before, where those are few, a whole
    // name a misspelling away (one slip in 4 to 7 letters, two from 8). Among equals:
    // the zone's own name, a country, a place's or region's own name, an abbreviation
    // of the zone's time, an airport code, another name of a place, a country the zone
    // only shares; then the bigger place (for a zone's own names, its biggest), the kind
    // of name, catalogue order. Where the text as a whole starts no name, a last word or
    // two that name a country or region narrow the rest to its places, which come
    // first: "Perth Scotland", "Portland Oregon". Empty text: nothing.
    std::vector<TZoneHit> Find(std::string_view text) const;

private:
    struct Name {
        std::string folded;
        std::string shown;
        std::int64_t people;
        std::uint32_t row;
        TNameKind kind;
    };
    struct Now {
        int offsetMinutes;
        std::string abbreviation;  // folded; may be empty
        std::string shownAbbreviation;
    };

    struct Best;
    struct CountryRow {
        std::uint32_t row;
        bool own;
    };
    void OfferPlace(std::size_t place, const TPlaceMatch& match, std::vector<Best>& best) const;
    // "Portland Oregon": the places of the region or country the last words name.
    void FindInArea(std::string_view wanted, std::vector<Best>& best,
                    std::vector<std::string>& whys) const;
    void AddFolded(std::size_t row, std::string folded, std::string_view name, TNameKind kind,
                   std::int64_t people);
    void FindPlaces(std::string_view wanted, std::vector<Best>& best) const;
    // Names a misspelling away, where the search found few better.
    void FindNear(std::string_view wanted, std::vector<Best>& best) const;

    std::vector<Name> FNames;
    std::unordered_set<std::string> FSeen;  // row and folded name
    std::vector<std::int64_t> FRowSize;     // the biggest place of each zone
    std::map<std::string, std::size_t, std::less<>> FRowOfZone;
    std::shared_ptr<const TPlaceTable> FPlaces;
    std::vector<std::optional<std::size_t>> FPlaceRows;  // by the table's zones
    std::map<std::string, std::vector<CountryRow>, std::less<>> FCountryRows;
    std::vector<std::vector<TZoneAbbreviation>> FAbbreviations;
    std::vector<std::optional<Now>> FNow;
};

// "UTC+5:30", "+09", "gmt-3", "utc 2": an offset in minutes east of UTC, and whether
// the minutes were left out. nullopt for anything else.
struct TOffsetQuery {
    int minutes = 0;
    bool hoursOnly = false;
};
std::optional<TOffsetQuery> ParseOffsetQuery(std::string_view text);

// "UTC+05:30", "UTC-03:00", "UTC+00:00".
std::string OffsetName(int offsetMinutes);

}  // namespace vt
