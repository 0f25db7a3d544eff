#include "core/search/ZoneSearch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

#include "core/search/SearchText.h"

namespace vt {

namespace {

// What kind of name matched, best first, where the matches are as good: the zone's own
// name ("Chatham" of Pacific/Chatham before Chatham in Kent), a country, a place's own
// name ("Victoria" of British Columbia before Hong Kong's old name), the zone's
// abbreviation ("IST" India before Istanbul's airport), an airport code before another
// name of a place ("SIN", Singapore before a name of Paris).
enum class TTier : std::uint8_t { Zone, Country, Own, Abbreviation, Code, Alternate, Shared };

TTier TierOf(TNameKind kind) {
    switch (kind) {
        case TNameKind::Zone:
            return TTier::Zone;
        case TNameKind::Country:
            return TTier::Country;
        case TNameKind::Season:
        case TNameKind::Now:
            return TTier::Abbreviation;
        case TNameKind::Code:
            return TTier::Code;
        case TNameKind::SharedCountry:
            return TTier::Shared;
        default:
            return TTier::Own;
    }
}

TTier TierOf(TPlaceName name) {
    switch (name) {
        case TPlaceName::Own:
            return TTier::Own;
        case TPlaceName::Code:
            return TTier::Code;
        default:
            return TTier::Alternate;
    }
}

std::vector<std::string_view> Words(std::string_view folded) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t end = std::min(folded.find(' ', start), folded.size());
        words.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

TMatch OffsetMatch(const TOffsetQuery& query, int offsetMinutes) {
    if (offsetMinutes == query.minutes) {
        return TMatch::Exact;
    }
    // "+5" goes on to "+5:30" and "+5:45".
    const bool sameHour =
        offsetMinutes / 60 == query.minutes / 60 && (offsetMinutes < 0) == (query.minutes < 0);
    return query.hoursOnly && sameHour ? TMatch::WordStart : TMatch::None;
}

}  // namespace

struct TZoneSearch::Best {
    TMatch match = TMatch::None;
    TTier tier = TTier::Shared;
    std::int64_t people = 0;
    TNameKind kind = TNameKind::Now;
    std::string_view why;
    bool inArea = false;  // found by "Perth Scotland": before all else

    auto Rank() const { return std::make_tuple(!inArea, match, tier, -people, kind); }
    void Offer(const Best& candidate) {
        if (candidate.match != TMatch::None && candidate.Rank() < Rank()) {
            *this = candidate;
        }
    }
};

TZoneSearch::TZoneSearch(std::size_t rows) : FRowSize(rows, 0), FAbbreviations(rows), FNow(rows) {}

void TZoneSearch::Add(std::size_t row, std::string_view name, TNameKind kind, std::int64_t people) {
    if (row >= Rows()) {
        return;
    }
    if (kind == TNameKind::City) {
        FRowSize[row] = std::max(FRowSize[row], people);  // also a name the row has
    }
    AddFolded(row, FoldForSearch(name), name, kind, people);
    AddFolded(row, FoldGermanSpelling(name), name, kind, people);
}

void TZoneSearch::AddFolded(std::size_t row, std::string folded, std::string_view name,
                            TNameKind kind, std::int64_t people) {
    if (folded.empty() || !FSeen.insert(std::to_string(row) + '\t' + folded).second) {
        return;
    }
    FNames.push_back(
        {std::move(folded), std::string(name), people, static_cast<std::uint32_t>(row), kind});
}

void TZoneSearch::SetRowOfZone(std::string zone, std::size_t row) {
    if (row < Rows()) {
        FRowOfZone.insert_or_assign(std::move(zone), row);
    }
}

void TZoneSearch::SetPlaces(std::shared_ptr<const TPlaceTable> places) {
    FPlaces = std::move(places);
    FPlaceRows.clear();
    if (!FPlaces) {
        return;
    }
    for (const std::string& zone : FPlaces->Zones()) {
        const auto row = FRowOfZone.find(zone);
        FPlaceRows.push_back(row != FRowOfZone.end() ? std::optional(row->second) : std::nullopt);
    }
    // A zone's size is its biggest place's: a region's people live in many zones.
    for (std::size_t place = 0; place < FPlaces->Places(); ++place) {
        if (FPlaces->IsRegion(place)) {
            continue;
        }
        if (const auto row = FPlaceRows[FPlaces->ZoneOf(place)]) {
            FRowSize[*row] = std::max(FRowSize[*row], FPlaces->PeopleOf(place));
        }
    }
}

void TZoneSearch::AddCountry(std::size_t row, const std::string& code, bool own) {
    if (row >= Rows()) {
        return;
    }
    std::vector<CountryRow>& rows = FCountryRows[code];
    const auto known = std::find_if(rows.begin(), rows.end(),
                                    [&](const CountryRow& each) { return each.row == row; });
    if (known == rows.end()) {
        rows.push_back({static_cast<std::uint32_t>(row), own});
    } else {
        known->own = known->own || own;
    }
}

void TZoneSearch::AddAbbreviation(std::size_t row, TZoneAbbreviation abbreviation) {
    if (row < Rows()) {
        FAbbreviations[row].push_back(std::move(abbreviation));
    }
}

void TZoneSearch::SetNow(std::size_t row, std::chrono::minutes offset, bool daylight) {
    if (row >= Rows()) {
        return;
    }
    // The type the zone is in now; where the flag disagrees (a zone whose winter
    // time is its daylight time), the offset decides.
    const TZoneAbbreviation* found = nullptr;
    for (const TZoneAbbreviation& type : FAbbreviations[row]) {
        if (type.offset == offset && !type.text.empty() &&
            (found == nullptr || type.daylight == daylight)) {
            found = &type;
        }
    }
    const std::string shown = found != nullptr ? found->text : std::string();
    FNow[row] = Now{static_cast<int>(offset.count()), FoldForSearch(shown), shown};
}

void TZoneSearch::ClearNow(std::size_t row) {
    if (row < Rows()) {
        FNow[row].reset();
    }
}

void TZoneSearch::OfferPlace(std::size_t place, const TPlaceMatch& match,
                             std::vector<Best>& best) const {
    if (FPlaces->IsCountry(place)) {
        const std::string_view code = FPlaces->WhereOf(place).substr(1);
        if (const auto rows = FCountryRows.find(code); rows != FCountryRows.end()) {
            for (const CountryRow& country : rows->second) {
                const TNameKind kind = country.own ? TNameKind::Country : TNameKind::SharedCountry;
                best[country.row].Offer(
                    {match.match, TierOf(kind), FRowSize[country.row], kind, match.shown});
            }
        }
        return;
    }
    if (const auto row = FPlaceRows[FPlaces->ZoneOf(place)]) {
        const bool region = FPlaces->IsRegion(place);
        const TNameKind kind = region                           ? TNameKind::Region
                               : match.name == TPlaceName::Code ? TNameKind::Code
                                                                : TNameKind::City;
        // A region's names are all its own: which language comes first says nothing.
        const TTier tier = region ? TTier::Own : TierOf(match.name);
        best[*row].Offer({match.match, tier, FPlaces->PeopleOf(place), kind, match.shown});
    }
}

void TZoneSearch::FindPlaces(std::string_view wanted, std::vector<Best>& best) const {
    if (!FPlaces) {
        return;
    }
    // The weakest match that helps a row as a name of this tier at best would: the same
    // match by a better kind of name, else a better match. None: nothing would.
    const auto helping = [&](std::size_t row, TTier tier) {
        const Best& now = best[row];
        if (now.match == TMatch::None) {
            return TMatch::Inside;
        }
        if (tier < now.tier) {
            return now.match;
        }
        return now.match == TMatch::Exact ? TMatch::None
                                          : static_cast<TMatch>(static_cast<int>(now.match) - 1);
    };
    // A zone's places come biggest first: a smaller place helps a row only by a better
    // match, or by a place's own name where the row has a lesser kind of name.
    FPlaces->Find(
        wanted,
        [&](std::size_t place) {
            if (FPlaces->IsCountry(place)) {
                const auto rows = FCountryRows.find(FPlaces->WhereOf(place).substr(1));
                if (rows == FCountryRows.end()) {
                    return TMatch::None;  // no zone of the catalogue keeps its time
                }
                TMatch need = TMatch::None;
                for (const CountryRow& country : rows->second) {
                    const TMatch helps =
                        helping(country.row, country.own ? TTier::Country : TTier::Shared);
                    need = need == TMatch::None || (helps != TMatch::None && helps > need) ? helps
                                                                                           : need;
                }
                return need;
            }
            const auto row = FPlaceRows[FPlaces->ZoneOf(place)];
            return row ? helping(*row, TTier::Own) : TMatch::None;
        },
        [&](std::size_t place, const TPlaceMatch& match) { OfferPlace(place, match, best); });
}

void TZoneSearch::FindInArea(std::string_view wanted, std::vector<Best>& best,
                             std::vector<std::string>& whys) const {
    if (!FPlaces) {
        return;
    }
    const std::vector<std::string_view> words = Words(wanted);
    // The area's name is the last word or two (three: "New South Wales").
    for (std::size_t named = 1; named <= 3 && named < words.size(); ++named) {
        const std::size_t split =
            static_cast<std::size_t>(words[words.size() - named].data() - wanted.data());
        const std::string_view place = wanted.substr(0, split - 1);
        const std::string_view area = wanted.substr(split);
        const std::vector<std::size_t> areas = FPlaces->AreasNamed(area);
        if (areas.empty()) {
            continue;
        }
        for (std::size_t candidate = 0; candidate < FPlaces->Places(); ++candidate) {
            const auto covering = std::find_if(areas.begin(), areas.end(), [&](std::size_t a) {
                return FPlaces->IsIn(candidate, a);
            });
            if (covering == areas.end()) {
                continue;
            }
            const TPlaceMatch match = FPlaces->BestName(candidate, place);
            const auto row = FPlaceRows[FPlaces->ZoneOf(candidate)];
            if (!row || match.match > TMatch::WordStart) {
                continue;
            }
            const Best found{
                match.match, TierOf(match.name), FPlaces->PeopleOf(candidate), TNameKind::City, {},
                true};
            if (!best[*row].inArea || found.Rank() < best[*row].Rank()) {
                best[*row] = found;
                whys[*row] = std::string(match.shown) + ", " +
                             std::string(FPlaces->BestName(*covering, area).shown);
                best[*row].why = whys[*row];
            }
        }
    }
}

void TZoneSearch::FindNear(std::string_view wanted, std::vector<Best>& best) const {
    // Misspellings are looked for only where what was typed finds little as it is: a
    // name that starts with it is what the user is more likely typing.
    constexpr std::size_t kFew = 3;
    const auto good =
        static_cast<std::size_t>(std::count_if(best.begin(), best.end(), [](const Best& b) {
            return b.match == TMatch::Exact || b.match == TMatch::WordStart;
        }));
    const TSpelling spelling = SpellingOf(wanted);
    if (good >= kFew || spelling.slips == 0) {
        return;
    }
    for (const Name& name : FNames) {
        if (best[name.row].match > TMatch::Near && NearSpelling(name.folded, spelling)) {
            const std::int64_t people =
                name.kind == TNameKind::City ? name.people : FRowSize[name.row];
            best[name.row].Offer(
                {TMatch::Near, TierOf(name.kind), people, name.kind,
                 name.kind == TNameKind::Zone ? std::string_view() : std::string_view(name.shown)});
        }
    }
    if (FPlaces) {
        FPlaces->FindNear(spelling, [&](std::size_t place, const TPlaceMatch& match) {
            OfferPlace(place, match, best);
        });
    }
}

std::vector<TZoneHit> TZoneSearch::Find(std::string_view text) const {
    const std::string wanted = FoldForSearch(text);
    if (wanted.empty()) {
        return {};
    }
    std::vector<Best> best(Rows());
    for (const Name& name : FNames) {
        const TMatch match = Classify(name.folded, wanted);
        // A few letters inside an abbreviation ("st" in "EST") say nothing.
        if (match != TMatch::None && !(match == TMatch::Inside && name.kind == TNameKind::Season)) {
            const std::int64_t people =
                name.kind == TNameKind::City ? name.people : FRowSize[name.row];
            best[name.row].Offer(
                {match, TierOf(name.kind), people, name.kind,
                 name.kind == TNameKind::Zone ? std::string_view() : std::string_view(name.shown)});
        }
    }
    FindPlaces(wanted, best);
    const std::optional<TOffsetQuery> offset = ParseOffsetQuery(text);
    std::vector<std::string> whys(Rows());  // outlive the views into them
    for (std::size_t row = 0; row < Rows(); ++row) {
        if (!FNow[row]) {
            continue;
        }
        const Now& now = *FNow[row];
        // A few letters inside an abbreviation ("st" in "EST") say nothing.
        const TMatch abbreviation = Classify(now.abbreviation, wanted);
        if (!now.abbreviation.empty() && abbreviation != TMatch::Inside) {
            best[row].Offer({abbreviation, TTier::Abbreviation, FRowSize[row], TNameKind::Now,
                             now.shownAbbreviation});
        }
        if (offset) {
            whys[row] = OffsetName(now.offsetMinutes);
            best[row].Offer({OffsetMatch(*offset, now.offsetMinutes), TTier::Abbreviation,
                             FRowSize[row], TNameKind::Now, whys[row]});
        }
    }
    FindNear(wanted, best);
    if (std::none_of(best.begin(), best.end(), [](const Best& b) {
            return b.match == TMatch::Exact || b.match == TMatch::WordStart;
        })) {
        FindInArea(wanted, best, whys);
    }
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < Rows(); ++row) {
        if (best[row].match != TMatch::None) {
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t a, std::size_t b) { return best[a].Rank() < best[b].Rank(); });
    std::vector<TZoneHit> hits;
    hits.reserve(rows.size());
    for (const std::size_t row : rows) {
        hits.push_back({row, std::string(best[row].why), best[row].kind});
    }
    return hits;
}

std::optional<TOffsetQuery> ParseOffsetQuery(std::string_view text) {
    std::string rest;
    for (const char c : text) {
        if (c != ' ') {
            rest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    const bool named = rest.rfind("utc", 0) == 0 || rest.rfind("gmt", 0) == 0;
    if (named) {
        rest.erase(0, 3);
    }
    if (rest.empty()) {
        return std::nullopt;  // "UTC" alone is a name
    }
    int sign = 1;
    if (rest[0] == '+' || rest[0] == '-') {
        sign = rest[0] == '-' ? -1 : 1;
        rest.erase(0, 1);
    } else if (!named) {
        return std::nullopt;  // a bare number is no offset
    }
    std::string hours, minutes;
    std::size_t i = 0;
    while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) != 0) {
        hours += rest[i++];
    }
    if (i < rest.size() && (rest[i] == ':' || rest[i] == '.')) {
        ++i;
        for (; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) != 0; ++i) {
            minutes += rest[i];
        }
    } else if (hours.size() > 2) {  // "+0530", "+530"
        minutes = hours.substr(hours.size() - 2);
        hours.resize(hours.size() - 2);
    }
    if (i != rest.size() || hours.empty() || hours.size() > 2 || minutes.size() > 2) {
        return std::nullopt;
    }
    const int h = std::stoi(hours);
    // One digit of minutes is on its way to two: "+5:3" still reads as "+5".
    const bool hoursOnly = minutes.size() < 2;
    const int m = hoursOnly ? 0 : std::stoi(minutes);
    if (h > 14 || m > 59) {
        return std::nullopt;
    }
    return TOffsetQuery{sign * (h * 60 + m), hoursOnly};
}

std::string OffsetName(int offsetMinutes) {
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[16];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                  magnitude / 60 % 100, magnitude % 60);
    return text;
}

}  // namespace vt
