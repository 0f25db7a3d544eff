// The world's places with every name they go by (data/places.tsv, one line a place:
// zone, people, where, names; a zone's places together, biggest first), read as the zone
// search scans it: all folded names in one text, a place's names together. A line may
// also be a first-level region (in the zone of its biggest place) or a country (zone
// "-": its zones are the catalogue's to say); its where is then "@ES.60" or "@ES", a
// place's "ES.60".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/NameIndex.h"
#include "core/search/SearchText.h"

namespace vt {

// Which of a place's names matched, best first.
enum class TPlaceName : std::uint8_t {
    Own,        // its first name ("Munich")
    Code,       // an airport code ("MUC")
    Alternate,  // another ("Mailand" of Milan)
};

// How a place matched: its best name.
struct TPlaceMatch {
    TMatch match = TMatch::None;
    TPlaceName name = TPlaceName::Own;
    std::string_view shown;  // the name as written ("Mailand")
};

class TPlaceTable {
public:
    // Lines that do not read as a place are skipped. The table keeps the text.
    explicit TPlaceTable(std::string text);
    // The same over text that `keeper` holds, read where it lies.
    TPlaceTable(std::string_view text, std::shared_ptr<const void> keeper);
    TPlaceTable(const TPlaceTable&) = delete;  // views into its own text
    TPlaceTable& operator=(const TPlaceTable&) = delete;

    std::size_t Places() const { return FPlaces.size(); }
    // The zones the table names, each once; places refer to them by position.
    const std::vector<std::string>& Zones() const { return FZones; }
    std::size_t ZoneOf(std::size_t place) const { return FPlaces[place].zone; }
    std::int64_t PeopleOf(std::size_t place) const { return FPlaces[place].people; }
    // "ES.60" for a place in region 60 of Spain, "@ES.60" for that region's own line,
    // "@ES" for Spain's.
    std::string_view WhereOf(std::size_t place) const { return FWheres[FPlaces[place].where]; }
    bool IsRegion(std::size_t place) const;
    bool IsCountry(std::size_t place) const;
    // The places and regions in what the region's or country's line at `area` covers.
    bool IsIn(std::size_t place, std::size_t area) const;
    // The regions and countries with a name that is `wanted` (folded) as a whole.
    std::vector<std::size_t> AreasNamed(std::string_view wanted) const;
    // How the place's names match `wanted` (folded), at best.
    TPlaceMatch BestName(std::size_t place, std::string_view wanted) const;

    using TFound = std::function<void(std::size_t place, const TPlaceMatch&)>;
    // Each place with a name holding `wanted` (folded), zone by zone and biggest first:
    // `needed` says the weakest match that would still help the place's zone, or the
    // country's zones (None: nothing would), and a place that has one goes to `found`
    // with its best name. Past
    // the zone's first places only exact names are looked for, in one more pass over the
    // zone's lines at most.
    void Find(std::string_view wanted, const std::function<TMatch(std::size_t place)>& needed,
              const TFound& found) const;
    // Each place with a name near `spelling` (NearSpelling), with that name, as Near.
    void FindNear(const TSpelling& spelling, const TFound& found) const;

private:
    struct Place {
        std::uint32_t folded;  // where its line starts in FFolded
        std::uint32_t names;   // where its names start in FText
        std::int64_t people;
        std::uint32_t zone;
        std::uint32_t where;  // in FWheres
    };

    // A zone's places, one after the other in the table; or a country's line.
    struct Run {
        std::uint32_t first;
        std::uint32_t end;
    };

    std::size_t PlaceAt(std::size_t at, std::size_t first, std::size_t end) const;
    void Read();
    // The place's folded names, tab between them.
    std::string_view FoldedNames(std::size_t place) const;
    // The places with a name that is `wanted` as a whole, in the table's order.
    std::vector<std::size_t> PlacesNamed(std::string_view wanted) const;

    std::string FOwned;
    std::shared_ptr<const void> FKeeper;
    std::string_view FText;
    // A line a place, each name after a tab: "\tmunchen\tmuc\tmunich\n".
    std::string FFolded;
    std::vector<Place> FPlaces;
    std::vector<Run> FRuns;
    std::vector<std::string> FZones;
    std::vector<std::string_view> FWheres;  // each once
    TNameIndex FIndex;                      // over FFolded
};

}  // namespace vt
