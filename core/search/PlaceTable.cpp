#include "core/search/PlaceTable.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace vt {

namespace {

std::string_view NextField(std::string_view& line, char separator) {
    const std::size_t end = line.find(separator);
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    return field;
}

// A name field: "München|munchen", or "Mumbai" where folding only lowers the case.
struct NameField {
    std::string_view shown;
    std::string_view folded;  // empty when it is the shown name lowered
};

NameField SplitName(std::string_view field) {
    const std::size_t bar = field.find('|');
    if (bar == std::string_view::npos) {
        return {field, {}};
    }
    return {field.substr(0, bar), field.substr(bar + 1)};
}

void AppendFolded(std::string& out, const NameField& name) {
    if (!name.folded.empty()) {
        out += name.folded;
        return;
    }
    for (const char c : name.shown) {
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

bool IsCode(std::string_view shown) {
    return shown.size() == 3 &&
           std::all_of(shown.begin(), shown.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

TPlaceTable::TPlaceTable(std::string text) : text_(std::move(text)) {
    if (text_.size() > UINT32_MAX) {
        return;  // positions are kept in 32 bits; the real table is a few megabytes
    }
    std::unordered_map<std::string_view, std::uint32_t> zoneIds;
    for (std::string_view rest = text_; !rest.empty();) {
        std::string_view line = NextField(rest, '\n');
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string_view zone = NextField(line, '\t');
        const std::string_view peopleField = NextField(line, '\t');
        const char* const peopleEnd = peopleField.data() + peopleField.size();
        std::int64_t people = 0;
        const auto [end, error] = std::from_chars(peopleField.data(), peopleEnd, people);
        if (zone.empty() || error != std::errc() || end != peopleEnd || line.empty()) {
            continue;
        }
        const auto [id, added] =
            zoneIds.try_emplace(zone, static_cast<std::uint32_t>(zones_.size()));
        if (added) {
            zones_.emplace_back(zone);
        }
        places_.push_back({static_cast<std::uint32_t>(folded_.size()),
                           static_cast<std::uint32_t>(line.data() - text_.data()), people,
                           id->second});
        for (std::string_view names = line; !names.empty();) {
            AppendFolded(folded_, SplitName(NextField(names, '\t')));
            folded_ += '\t';
        }
        folded_.back() = '\n';
    }
}

void TPlaceTable::Find(
    std::string_view wanted, const std::function<bool(std::size_t place)>& wants,
    const std::function<void(std::size_t place, const TPlaceMatch&)>& found) const {
    if (wanted.empty()) {
        return;
    }
    const std::string_view all = folded_;
    for (std::size_t hit = all.find(wanted); hit != std::string_view::npos;) {
        const auto after =
            std::upper_bound(places_.begin(), places_.end(), hit,
                             [](std::size_t at, const Place& place) { return at < place.folded; });
        const auto place = static_cast<std::size_t>(after - places_.begin()) - 1;
        if (wants(place)) {
            const TPlaceMatch match = BestName(place, wanted);
            if (match.match != TMatch::None) {
                found(place, match);
            }
        }
        if (after == places_.end()) {
            break;
        }
        hit = all.find(wanted, after->folded);  // the next place's names
    }
}

TPlaceMatch TPlaceTable::BestName(std::size_t place, std::string_view wanted) const {
    const std::size_t foldedEnd =
        place + 1 < places_.size() ? places_[place + 1].folded - 1 : folded_.size() - 1;
    std::string_view folded =
        std::string_view(folded_).substr(places_[place].folded, foldedEnd - places_[place].folded);
    std::string_view fields = std::string_view(text_).substr(places_[place].names);
    fields = fields.substr(0, fields.find('\n'));
    TPlaceMatch best;
    for (bool first = true; !folded.empty(); first = false) {
        const std::string_view name = NextField(folded, '\t');
        const std::string_view shown = SplitName(NextField(fields, '\t')).shown;
        const TMatch match = Classify(name, wanted);
        const bool code = !first && IsCode(shown);
        if (match != TMatch::None &&
            (best.match == TMatch::None ||
             std::make_pair(match, code) < std::make_pair(best.match, best.code))) {
            best = {match, code, shown};
        }
    }
    return best;
}

}  // namespace vt
