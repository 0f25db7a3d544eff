#include "core/rules/RuleFitter.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/model/CivilTime.h"
#include "core/model/ZoneConversion.h"

namespace vt {

namespace {

constexpr std::int64_t kYear = kLongestYear.count();
// How far past its window a rule is checked, to tell a zone's real rule from dates
// that only happen to fit the window.
constexpr std::int64_t kYearsBeyond = 3;

struct Offsets {
    std::int32_t standard;
    std::int32_t daylight;
};

// Only the offset matters to a clock; a change of the daylight flag alone is not one.
std::vector<TZoneChange> OffsetChanges(const TZoneTimeline& timeline, std::int64_t from,
                                       std::int64_t to) {
    std::vector<TZoneChange> changes;
    std::int32_t previous = timeline.StateAt(from).utoff;
    for (const TZoneChange& change : timeline.ChangesIn(from, to)) {
        if (change.state.utoff != previous) {
            changes.push_back(change);
            previous = change.state.utoff;
        }
    }
    return changes;
}

// The standard offset is the one tzdata does not flag as daylight time; when both or
// neither are flagged, the one in force now.
Offsets ChooseOffsets(TZoneState now, const std::vector<TZoneChange>& changes) {
    const auto other = std::find_if(changes.begin(), changes.end(), [&](const TZoneChange& c) {
        return c.state.utoff != now.utoff;
    });
    if (now.isdst && !other->state.isdst) {
        return {other->state.utoff, now.utoff};
    }
    return {now.utoff, other->state.utoff};
}

TIME_ZONE_INFORMATION BaseRules(Offsets offsets) {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = -offsets.standard / 60;
    tzi.DaylightBias = -(offsets.daylight - offsets.standard) / 60;
    return tzi;
}

// The transition as a one-time date: its own calendar day and time.
SYSTEMTIME OneTimeDate(std::int64_t wallSeconds) {
    return UnixMsToSystemTime(wallSeconds * kMsPerSecond);
}

TIME_ZONE_INFORMATION WithDates(TIME_ZONE_INFORMATION tzi, const SYSTEMTIME& daylightDate,
                                const SYSTEMTIME& standardDate) {
    tzi.DaylightDate = daylightDate;
    tzi.StandardDate = standardDate;
    return tzi;
}

// The transition as "the n-th (or last) weekday of the month", both readings of it
// when it falls in the last seven days of a month.
std::vector<SYSTEMTIME> RecurringDates(std::int64_t wallSeconds) {
    SYSTEMTIME date = OneTimeDate(wallSeconds);
    const int week = (date.wDay - 1) / 7 + 1;
    const bool lastOfMonth = date.wDay + 7 > DaysInMonth(date.wYear, date.wMonth);
    date.wYear = 0;
    std::vector<SYSTEMTIME> dates;
    if (week <= 4) {
        date.wDay = static_cast<WORD>(week);
        dates.push_back(date);
    }
    if (lastOfMonth) {
        date.wDay = 5;
        dates.push_back(date);
    }
    return dates;
}

// The first change to `utoff` at or after `from`, looking up to a year beyond `to`
// and, failing that, back to a year before `from`.
const TZoneChange* FindChangeTo(const std::vector<TZoneChange>& changes, std::int32_t utoff,
                                std::int64_t from) {
    const TZoneChange* before = nullptr;
    for (const TZoneChange& change : changes) {
        if (change.state.utoff != utoff) {
            continue;
        }
        if (change.at > from) {
            return &change;
        }
        before = &change;
    }
    return before;
}

// The first second of [from, to] at which `tzi` does not give the timeline's offset, or
// nullopt when it gives it at every second; `changes` are the timeline's changes in
// (from, to] and `initial` its offset at `from`.
std::optional<std::int64_t> FirstDisagreement(const TIME_ZONE_INFORMATION& tzi,
                                              std::int32_t initial,
                                              const std::vector<TZoneChange>& changes,
                                              std::int64_t from, std::int64_t to) {
    // Both sides are constant between their own transitions, so checking each
    // transition and the second before it covers every second of the window.
    std::vector<std::int64_t> points{from};
    for (const TZoneChange& change : changes) {
        points.push_back(change.at);
    }
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const minutes readingBias[] = {minutes(std::int64_t{tzi.Bias} + tzi.DaylightBias),
                                   minutes(std::int64_t{tzi.Bias} + tzi.StandardBias)};
    const SYSTEMTIME* dates[] = {&tzi.StandardDate, &tzi.DaylightDate};
    const int firstYear = CivilFromDays(FloorDiv(from, kSecondsPerDay)).year - 1;
    const int lastYear = CivilFromDays(FloorDiv(to, kSecondsPerDay)).year + 1;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int i = 0; i < 2; ++i) {
            if (auto wall = TransitionWallTime(*dates[i], year)) {
                const std::int64_t at =
                    (duration_cast<seconds>(milliseconds(*wall)) + readingBias[i]).count();
                if (at > from && at <= to) {
                    points.push_back(at);
                }
            }
        }
    }
    std::sort(points.begin(), points.end());
    auto offsetAt = [&](std::int64_t t) {
        const auto next = std::upper_bound(
            changes.begin(), changes.end(), t,
            [](std::int64_t value, const TZoneChange& change) { return value < change.at; });
        return next == changes.begin() ? initial : std::prev(next)->state.utoff;
    };
    for (std::int64_t point : points) {
        for (std::int64_t t : {point - 1, point}) {
            const seconds offset = minutes(-BiasInForceAt(tzi, milliseconds(seconds(t)).count()));
            if (t >= from && offset.count() != offsetAt(t)) {
                return t;
            }
        }
    }
    return std::nullopt;
}

// The first second in [from, horizon] at which `tzi` disagrees with the timeline, or
// horizon + 1.
std::int64_t ExactUntil(const TIME_ZONE_INFORMATION& tzi, const TZoneTimeline& timeline,
                        std::int64_t from, std::int64_t horizon) {
    const std::optional<std::int64_t> wrong = FirstDisagreement(
        tzi, timeline.StateAt(from).utoff, OffsetChanges(timeline, from, horizon), from, horizon);
    return wrong.value_or(horizon + 1);
}

}  // namespace

TEncodedZone EncodeZoneRules(const TZoneTimeline& timeline, std::int64_t from, std::int64_t to) {
    const TZoneState now = timeline.StateAt(from);
    const std::vector<TZoneChange> changes = OffsetChanges(timeline, from, to);
    const std::int64_t horizon = to + kYearsBeyond * kYear;
    if (changes.empty()) {
        TEncodedZone encoded;
        encoded.tzi.Bias = -now.utoff / 60;
        encoded.exact = now.utoff % 60 == 0;
        encoded.exactUntil = ExactUntil(encoded.tzi, timeline, from, horizon);
        return encoded;
    }

    const Offsets offsets = ChooseOffsets(now, changes);
    const TIME_ZONE_INFORMATION base = BaseRules(offsets);

    // Candidates: a rule that recurs every year, read off the nearest transition of each
    // kind; then the window's own transitions, happening once each, where the kind the
    // window lacks is dated at its start, when the state in force is known.
    std::vector<TIME_ZONE_INFORMATION> candidates;
    const std::vector<TZoneChange> around = OffsetChanges(timeline, from - kYear, to + kYear);
    const TZoneChange* toDaylight = FindChangeTo(around, offsets.daylight, from);
    const TZoneChange* toStandard = FindChangeTo(around, offsets.standard, from);
    if (toDaylight != nullptr && toStandard != nullptr) {
        for (const SYSTEMTIME& d : RecurringDates(toDaylight->at + offsets.standard)) {
            for (const SYSTEMTIME& s : RecurringDates(toStandard->at + offsets.daylight)) {
                candidates.push_back(WithDates(base, d, s));
            }
        }
    }
    auto firstInWindow = [&](std::int32_t utoff) {
        const auto it = std::find_if(changes.begin(), changes.end(),
                                     [&](const TZoneChange& c) { return c.state.utoff == utoff; });
        return it != changes.end() ? it->at : from;
    };
    const TIME_ZONE_INFORMATION oneTime =
        WithDates(base, OneTimeDate(firstInWindow(offsets.daylight) + offsets.standard),
                  OneTimeDate(firstInWindow(offsets.standard) + offsets.daylight));
    candidates.push_back(oneTime);

    // Of the candidates exact over the window, prefer one that also holds for the years
    // after it: that is the zone's real rule, not a coincidence of dates.
    const std::vector<TZoneChange> real = timeline.ChangesIn(from, horizon);
    std::vector<std::int64_t> wrongBeyond;  // each candidate's first wrong second
    for (const TIME_ZONE_INFORMATION& tzi : candidates) {
        const std::optional<std::int64_t> wrong =
            FirstDisagreement(tzi, now.utoff, real, from, horizon);
        if (!wrong) {
            return {tzi, true, horizon + 1};
        }
        wrongBeyond.push_back(*wrong);
    }
    const std::vector<TZoneChange> inWindow = timeline.ChangesIn(from, to);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!FirstDisagreement(candidates[i], now.utoff, inWindow, from, to)) {
            return {candidates[i], true, wrongBeyond[i]};
        }
    }
    // Exact nowhere over the window: the one-time dates, the last candidate, hold at
    // least up to the window's third change.
    return {oneTime, false, wrongBeyond.back()};
}

}  // namespace vt
