// The world's places with every name they go by (data/places.tsv, one line a place:
// zone, people, names), read as the zone search scans it: all folded names in one
// text, a place's names together, places biggest first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/SearchText.h"

namespace vt {

// How a place matched: its best name.
struct TPlaceMatch {
    TMatch match = TMatch::None;
    bool code = false;       // an airport code ("MUC"), ranked below real names
    std::string_view shown;  // the name as written ("Mailand")
};

class TPlaceTable {
public:
    // Lines that do not read as a place are skipped; so is a name that folds to
    // nothing. The table keeps the text.
    explicit TPlaceTable(std::string text);

    std::size_t Places() const { return places_.size(); }
    // The zones the table names, each once; places refer to them by position.
    const std::vector<std::string>& Zones() const { return zones_; }
    std::size_t ZoneOf(std::size_t place) const { return places_[place].zone; }
    std::int64_t PeopleOf(std::size_t place) const { return places_[place].people; }

    // Offers each place that has a name matching `wanted` (folded) to `wants`, in
    // table order; a wanted place's best name goes to `found`.
    void Find(std::string_view wanted, const std::function<bool(std::size_t place)>& wants,
              const std::function<void(std::size_t place, const TPlaceMatch&)>& found) const;

private:
    struct Place {
        std::uint32_t folded;  // where its names start in folded_
        std::uint32_t names;   // where its names start in text_
        std::int64_t people;
        std::uint32_t zone;
    };

    TPlaceMatch BestName(std::size_t place, std::string_view wanted) const;

    std::string text_;
    std::string folded_;  // a place's folded names, tab-separated; a line a place
    std::vector<Place> places_;
    std::vector<std::string> zones_;
};

}  // namespace vt
