#include "core/search/PlaceTable.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

// "st petersburg" for "saint petersburg": a word people shorten, taken back.
std::string Unshortened(std::string_view folded) {
    std::string out;
    for (std::string_view rest = folded; !rest.empty();) {
        const std::string_view word = NextField(rest, ' ');
        out += word == "st" || word == "sankt" ? "saint" : word == "ste" ? "sainte" : word;
        out += ' ';
    }
    return out;
}

// The first name is the place's own; so is a shortening of it ("St Petersburg").
TPlaceName NameKind(bool first, std::string_view shown, std::string_view folded,
                    std::string_view own) {
    if (first || (folded.size() < own.size() && folded.find("st") != std::string_view::npos &&
                  Unshortened(folded) == Unshortened(own))) {
        return TPlaceName::Own;
    }
    const bool code = shown.size() == 3 && std::all_of(shown.begin(), shown.end(),
                                                       [](char c) { return c >= 'A' && c <= 'Z'; });
    return code ? TPlaceName::Code : TPlaceName::Alternate;
}

}  // namespace

TPlaceTable::TPlaceTable(std::string text) : FOwned(std::move(text)), FText(FOwned) {
    Read();
}

TPlaceTable::TPlaceTable(std::string_view text, std::shared_ptr<const void> keeper)
    : FKeeper(std::move(keeper)), FText(text) {
    Read();
}

void TPlaceTable::Read() {
    if (FText.size() > UINT32_MAX) {
        return;  // positions are kept in 32 bits; the real table is a few megabytes
    }
    // No more than the text, and what is reserved and never written costs no memory.
    FFolded.reserve(FText.size());
    FPlaces.reserve(static_cast<std::size_t>(std::count(FText.begin(), FText.end(), '\n')) + 1);
    FIndex.Reserve(static_cast<std::size_t>(std::count(FText.begin(), FText.end(), '\t')));
    std::unordered_map<std::string_view, std::uint32_t> zoneIds;
    std::unordered_map<std::string_view, std::uint32_t> whereIds;
    for (std::string_view rest = FText; !rest.empty();) {
        std::string_view line = NextField(rest, '\n');
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string_view zone = NextField(line, '\t');
        const std::string_view peopleField = NextField(line, '\t');
        const std::string_view where = NextField(line, '\t');
        const char* const peopleEnd = peopleField.data() + peopleField.size();
        std::int64_t people = 0;
        const auto [end, error] = std::from_chars(peopleField.data(), peopleEnd, people);
        if (zone.empty() || error != std::errc() || end != peopleEnd || line.empty()) {
            continue;
        }
        const auto [id, added] =
            zoneIds.try_emplace(zone, static_cast<std::uint32_t>(FZones.size()));
        if (added) {
            FZones.emplace_back(zone);
        }
        const auto [whereId, newWhere] =
            whereIds.try_emplace(where, static_cast<std::uint32_t>(FWheres.size()));
        if (newWhere) {
            FWheres.push_back(where);
        }
        // A run is what one search of the zone search's rows reads: a zone's places, or
        // a country, whose rows are its own.
        const bool country =
            where.size() > 1 && where.front() == '@' && where.find('.') == std::string_view::npos;
        if (FRuns.empty() || FPlaces.back().zone != id->second || country) {
            const auto place = static_cast<std::uint32_t>(FPlaces.size());
            FRuns.push_back({place, place});
        }
        ++FRuns.back().end;
        FPlaces.push_back({static_cast<std::uint32_t>(FFolded.size()),
                           static_cast<std::uint32_t>(line.data() - FText.data()), people,
                           id->second, whereId->second});
        for (std::string_view names = line; !names.empty();) {
            FFolded += '\t';
            const std::size_t start = FFolded.size();
            AppendFolded(FFolded, SplitName(NextField(names, '\t')));
            FIndex.Add(static_cast<std::uint32_t>(start), std::string_view(FFolded).substr(start));
        }
        FFolded += '\n';
    }
    FIndex.Seal(FFolded);
}

std::vector<std::size_t> TPlaceTable::PlacesNamed(std::string_view wanted) const {
    std::vector<std::size_t> places;
    FIndex.ForEach(ShapeOf(wanted), [&](std::uint32_t start) {
        if (FIndex.NameAt(start) == wanted) {
            places.push_back(PlaceAt(start, 0, FPlaces.size()));
        }
    });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

std::size_t TPlaceTable::PlaceAt(std::size_t at, std::size_t first, std::size_t end) const {
    const auto after = std::upper_bound(
        FPlaces.begin() + static_cast<std::ptrdiff_t>(first),
        FPlaces.begin() + static_cast<std::ptrdiff_t>(end), at,
        [](std::size_t position, const Place& place) { return position < place.folded; });
    return static_cast<std::size_t>(after - FPlaces.begin()) - 1;
}

void TPlaceTable::Find(std::string_view wanted,
                       const std::function<TMatch(std::size_t place)>& needed,
                       const TFound& found) const {
    if (wanted.empty()) {
        return;
    }
    // Past a zone's first places only whole names are looked for: those are few, and
    // found without reading the table.
    std::optional<std::vector<std::size_t>> named;
    const auto offer = [&](std::size_t place) {
        const TPlaceMatch match = BestName(place, wanted);
        if (match.match != TMatch::None) {
            found(place, match);
        }
    };
    for (const Run& run : FRuns) {
        // The run's lines only: a search running on into later zones would read the
        // table once for each.
        const std::string_view all = std::string_view(FFolded).substr(
            0, run.end < FPlaces.size() ? FPlaces[run.end].folded : FFolded.size());
        // A run is one zone: what would help it changes only when a place is offered.
        TMatch need = needed(run.first);
        std::size_t next = run.first;  // the first place not offered
        const auto searching = [&] { return need != TMatch::None && need != TMatch::Exact; };
        for (std::size_t hit = searching() ? FindText(all, wanted, FPlaces[next].folded)
                                           : std::string_view::npos;
             hit != std::string_view::npos;) {
            // Where the zone has a match, a place's letters inside a word would not help.
            if (need == TMatch::WordStart && !StartsWord(all, hit)) {
                hit = FindText(all, wanted, hit + 1);
                continue;
            }
            const std::size_t place = PlaceAt(hit, run.first, run.end);
            offer(place);
            need = needed(place);
            next = place + 1;
            hit = searching() && next < run.end ? FindText(all, wanted, FPlaces[next].folded)
                                                : std::string_view::npos;
        }
        if (need != TMatch::Exact || next >= run.end) {
            continue;
        }
        if (!named) {
            named = PlacesNamed(wanted);
        }
        for (auto place = std::lower_bound(named->begin(), named->end(), next);
             place != named->end() && *place < run.end; ++place) {
            if (needed(*place) == TMatch::None) {
                break;
            }
            offer(*place);
        }
    }
}

void TPlaceTable::FindNear(const TSpelling& spelling, const TFound& found) const {
    if (spelling.slips == 0 || spelling.letters.empty()) {
        return;
    }
    // Only a name that starts with the first letter typed, or with the second (the two
    // swapped), and is as long within the slips allowed, can be near: those alone are
    // read.
    std::vector<char32_t> firsts{spelling.letters[0]};
    if (spelling.letters.size() > 1 && spelling.letters[1] != spelling.letters[0]) {
        firsts.push_back(spelling.letters[1]);
    }
    const auto typed = static_cast<std::uint32_t>(spelling.letters.size());
    const auto slips = static_cast<std::uint32_t>(spelling.slips);
    std::vector<std::uint32_t> near;
    for (const char32_t first : firsts) {
        for (std::uint32_t letters = typed > slips ? typed - slips : 1; letters <= typed + slips;
             ++letters) {
            FIndex.ForEach({first, letters}, [&](std::uint32_t start) {
                if (NearSpelling(FIndex.NameAt(start), spelling)) {
                    near.push_back(start);
                }
            });
        }
    }
    // In the table's order, each place told once, by its first near name.
    std::sort(near.begin(), near.end());
    std::size_t last = FPlaces.size();
    for (const std::uint32_t start : near) {
        const std::size_t place = PlaceAt(start, 0, FPlaces.size());
        if (place == last) {
            continue;
        }
        last = place;
        const std::string_view name = FIndex.NameAt(start);
        // Which of the place's names it is, for the name as written.
        const auto index = static_cast<std::size_t>(
            std::count(FFolded.begin() + FPlaces[place].folded, FFolded.begin() + start, '\t') - 1);
        std::string_view fields = std::string_view(FText).substr(FPlaces[place].names);
        fields = fields.substr(0, fields.find('\n'));
        for (std::size_t skipped = 0; skipped < index; ++skipped) {
            NextField(fields, '\t');
        }
        const std::string_view shown = SplitName(NextField(fields, '\t')).shown;
        const std::string_view folded = FoldedNames(place);
        const std::string_view own = folded.substr(0, folded.find('\t'));
        found(place, {TMatch::Near, NameKind(index == 0, shown, name, own), shown});
    }
}

bool TPlaceTable::IsRegion(std::size_t place) const {
    const std::string_view where = WhereOf(place);
    return !where.empty() && where.front() == '@' && where.find('.') != std::string_view::npos;
}

bool TPlaceTable::IsCountry(std::size_t place) const {
    const std::string_view where = WhereOf(place);
    return !where.empty() && where.front() == '@' && where.find('.') == std::string_view::npos;
}

bool TPlaceTable::IsIn(std::size_t place, std::size_t area) const {
    std::string_view where = WhereOf(place);
    std::string_view covered = WhereOf(area);
    if (covered.empty() || covered.front() != '@' || place == area) {
        return false;
    }
    covered.remove_prefix(1);
    if (!where.empty() && where.front() == '@') {
        where.remove_prefix(1);
    }
    // A country covers "ES.60"; a region only itself.
    return where == covered ||
           (!IsRegion(area) && where.size() > covered.size() &&
            where.substr(0, covered.size()) == covered && where[covered.size()] == '.');
}

std::vector<std::size_t> TPlaceTable::AreasNamed(std::string_view wanted) const {
    std::vector<std::size_t> areas;
    if (wanted.empty()) {
        return areas;
    }
    for (const std::size_t place : PlacesNamed(wanted)) {
        if (IsRegion(place) || IsCountry(place)) {
            areas.push_back(place);
        }
    }
    return areas;
}

std::string_view TPlaceTable::FoldedNames(std::size_t place) const {
    // "\tmunchen\tmuc\tmunich\n" without its first tab and its newline.
    const std::size_t start = FPlaces[place].folded + 1;
    const std::size_t end =
        place + 1 < FPlaces.size() ? FPlaces[place + 1].folded - 1 : FFolded.size() - 1;
    return std::string_view(FFolded).substr(start, end - start);
}

TPlaceMatch TPlaceTable::BestName(std::size_t place, std::string_view wanted) const {
    std::string_view folded = FoldedNames(place);
    // The names as written are read up to a name that might be the best, no further.
    std::string_view fields = std::string_view(FText).substr(FPlaces[place].names);
    std::size_t fieldsRead = 0;
    TPlaceMatch best;
    const std::string_view own = folded.substr(0, folded.find('\t'));
    for (std::size_t index = 0; !folded.empty(); ++index) {
        const std::string_view name = NextField(folded, '\t');
        const TMatch match = Classify(name, wanted);
        if (match == TMatch::None || (best.match != TMatch::None && match > best.match) ||
            (match == best.match && best.name == TPlaceName::Own)) {
            continue;
        }
        std::string_view shown;
        for (; fieldsRead <= index; ++fieldsRead) {
            shown = SplitName(NextField(fields, '\t')).shown;
        }
        shown = shown.substr(0, shown.find('\n'));  // the line's last name
        const TPlaceName kind = NameKind(index == 0, shown, name, own);
        if (best.match == TMatch::None ||
            std::make_pair(match, kind) < std::make_pair(best.match, best.name)) {
            best = {match, kind, shown};
        }
    }
    return best;
}

}  // namespace vt
