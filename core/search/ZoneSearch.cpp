#include "core/search/ZoneSearch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

#include "core/search/SearchText.h"

namespace vt {

namespace {

enum MatchClass : int { kExact = 0, kWordStart = 1, kInside = 2, kNone = 3 };

MatchClass Classify(std::string_view name, std::string_view wanted) {
    std::size_t at = name.find(wanted);
    if (at == std::string_view::npos) {
        return kNone;
    }
    if (name.size() == wanted.size()) {
        return kExact;
    }
    for (; at != std::string_view::npos; at = name.find(wanted, at + 1)) {
        if (StartsWord(name, at)) {
            return kWordStart;
        }
    }
    return kInside;
}

struct Best {
    MatchClass match = kNone;
    std::int64_t people = 0;
    TNameKind kind = TNameKind::Now;
    std::string_view why;

    auto Rank() const { return std::make_tuple(match, -people, kind); }
};

MatchClass OffsetMatch(const TOffsetQuery& query, int offsetMinutes) {
    if (offsetMinutes == query.minutes) {
        return kExact;
    }
    // "+5" goes on to "+5:30" and "+5:45".
    const bool sameHour =
        offsetMinutes / 60 == query.minutes / 60 && (offsetMinutes < 0) == (query.minutes < 0);
    return query.hoursOnly && sameHour ? kWordStart : kNone;
}

}  // namespace

TZoneSearch::TZoneSearch(std::size_t rows) : rowSize_(rows, 0), abbreviations_(rows), now_(rows) {}

void TZoneSearch::Add(std::size_t row, std::string_view name, TNameKind kind, std::int64_t people) {
    if (row >= Rows()) {
        return;
    }
    if (kind == TNameKind::City) {
        rowSize_[row] = std::max(rowSize_[row], people);  // also a name the row has
    }
    std::string folded = FoldForSearch(name);
    if (folded.empty() || !seen_.insert(std::to_string(row) + '\t' + folded).second) {
        return;
    }
    names_.push_back(
        {std::move(folded), std::string(name), people, static_cast<std::uint32_t>(row), kind});
}

void TZoneSearch::AddAbbreviation(std::size_t row, TZoneAbbreviation abbreviation) {
    if (row < Rows()) {
        abbreviations_[row].push_back(std::move(abbreviation));
    }
}

void TZoneSearch::SetNow(std::size_t row, std::chrono::minutes offset, bool daylight) {
    if (row >= Rows()) {
        return;
    }
    // The type the zone is in now; where the flag disagrees (a zone whose winter
    // time is its daylight time), the offset decides.
    const TZoneAbbreviation* found = nullptr;
    for (const TZoneAbbreviation& type : abbreviations_[row]) {
        if (type.offset == offset && !type.text.empty() &&
            (found == nullptr || type.daylight == daylight)) {
            found = &type;
        }
    }
    const std::string shown = found != nullptr ? found->text : std::string();
    now_[row] = Now{static_cast<int>(offset.count()), FoldForSearch(shown), shown};
}

void TZoneSearch::ClearNow(std::size_t row) {
    if (row < Rows()) {
        now_[row].reset();
    }
}

std::vector<TZoneHit> TZoneSearch::Find(std::string_view text) const {
    const std::string wanted = FoldForSearch(text);
    if (wanted.empty()) {
        return {};
    }
    std::vector<Best> best(Rows());
    const auto offer = [&](std::size_t row, const Best& candidate) {
        if (candidate.match != kNone && candidate.Rank() < best[row].Rank()) {
            best[row] = candidate;
        }
    };
    for (const Name& name : names_) {
        const MatchClass match = Classify(name.folded, wanted);
        if (match != kNone) {
            const std::int64_t people =
                name.kind == TNameKind::City ? name.people : rowSize_[name.row];
            offer(name.row, {match, people, name.kind,
                             name.kind == TNameKind::Zone ? std::string_view() : name.shown});
        }
    }
    const std::optional<TOffsetQuery> offset = ParseOffsetQuery(text);
    std::vector<std::string> offsetNames(Rows());  // outlive the views into them
    for (std::size_t row = 0; row < Rows(); ++row) {
        if (!now_[row]) {
            continue;
        }
        const Now& now = *now_[row];
        // A few letters inside an abbreviation ("st" in "EST") say nothing.
        const MatchClass abbreviation = Classify(now.abbreviation, wanted);
        if (!now.abbreviation.empty() && abbreviation != kInside) {
            offer(row, {abbreviation, rowSize_[row], TNameKind::Now, now.shownAbbreviation});
        }
        if (offset) {
            offsetNames[row] = OffsetName(now.offsetMinutes);
            offer(row, {OffsetMatch(*offset, now.offsetMinutes), rowSize_[row], TNameKind::Now,
                        offsetNames[row]});
        }
    }
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < Rows(); ++row) {
        if (best[row].match != kNone) {
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t a, std::size_t b) { return best[a].Rank() < best[b].Rank(); });
    std::vector<TZoneHit> hits;
    hits.reserve(rows.size());
    for (const std::size_t row : rows) {
        hits.push_back({row, std::string(best[row].why)});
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
