#include "core/rules/RuleFitter.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/model/CivilTime.h"
#include "core/model/ZoneConversion.h"

namespace vt {

namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr seconds kYear = kLongestYear;
// How far past its window a rule is checked, to tell a zone's real rule from dates
// that only happen to fit the window.
constexpr int kYearsBeyond = 3;

struct Offsets {
    seconds standard;
    seconds daylight;
};

// Only the offset matters to a clock; a change of the daylight flag alone is not one.
std::vector<TZoneChange> OffsetChanges(const TZoneTimeline& timeline, sys_seconds from,
                                       sys_seconds to) {
    std::vector<TZoneChange> changes;
    seconds previous = timeline.StateAt(from).utoff;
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
    tzi.Bias = static_cast<LONG>(-std::chrono::duration_cast<minutes>(offsets.standard).count());
    tzi.DaylightBias = static_cast<LONG>(
        -std::chrono::duration_cast<minutes>(offsets.daylight - offsets.standard).count());
    return tzi;
}

// The transition as a one-time date: its own calendar day and time.
SYSTEMTIME OneTimeDate(std::chrono::local_seconds wall) {
    return WallMsToSystemTime(wall);
}

TIME_ZONE_INFORMATION WithDates(TIME_ZONE_INFORMATION tzi, const SYSTEMTIME& daylightDate,
                                const SYSTEMTIME& standardDate) {
    tzi.DaylightDate = daylightDate;
    tzi.StandardDate = standardDate;
    return tzi;
}

// The transition as "the n-th (or last) weekday of the month", both readings of it
// when it falls in the last seven days of a month.
std::vector<SYSTEMTIME> RecurringDates(std::chrono::local_seconds wall) {
    SYSTEMTIME date = OneTimeDate(wall);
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
const TZoneChange* FindChangeTo(const std::vector<TZoneChange>& changes, seconds utoff,
                                sys_seconds from) {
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
std::optional<sys_seconds> FirstDisagreement(const TIME_ZONE_INFORMATION& tzi, seconds initial,
                                             const std::vector<TZoneChange>& changes,
                                             sys_seconds from, sys_seconds to) {
    // Both sides are constant between their own transitions, so checking each
    // transition and the second before it covers every second of the window.
    std::vector<sys_seconds> points{from};
    for (const TZoneChange& change : changes) {
        points.push_back(change.at);
    }
    for (sys_seconds at : RuleTransitions(tzi, YearOf(from) - 1, YearOf(to) + 1)) {
        if (at > from && at <= to) {
            points.push_back(at);
        }
    }
    std::sort(points.begin(), points.end());
    auto offsetAt = [&](sys_seconds t) {
        const auto next = std::upper_bound(
            changes.begin(), changes.end(), t,
            [](sys_seconds value, const TZoneChange& change) { return value < change.at; });
        return next == changes.begin() ? initial : std::prev(next)->state.utoff;
    };
    for (sys_seconds point : points) {
        for (sys_seconds t : {point - seconds(1), point}) {
            const seconds offset = -BiasInForceAt(tzi, t);
            if (t >= from && offset != offsetAt(t)) {
                return t;
            }
        }
    }
    return std::nullopt;
}

// The first second in [from, horizon] at which `tzi` disagrees with the timeline, or
// horizon + 1.
sys_seconds ExactUntil(const TIME_ZONE_INFORMATION& tzi, const TZoneTimeline& timeline,
                       sys_seconds from, sys_seconds horizon) {
    const std::optional<sys_seconds> wrong = FirstDisagreement(
        tzi, timeline.StateAt(from).utoff, OffsetChanges(timeline, from, horizon), from, horizon);
    return wrong.value_or(horizon + seconds(1));
}

}  // namespace

TEncodedZone EncodeZoneRules(const TZoneTimeline& timeline, sys_seconds from, sys_seconds to) {
    const TZoneState now = timeline.StateAt(from);
    const std::vector<TZoneChange> changes = OffsetChanges(timeline, from, to);
    const sys_seconds horizon = to + kYearsBeyond * kYear;
    if (changes.empty()) {
        TEncodedZone encoded;
        encoded.tzi.Bias =
            static_cast<LONG>(-std::chrono::duration_cast<minutes>(now.utoff).count());
        encoded.exact = now.utoff % minutes(1) == seconds(0);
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
        for (const SYSTEMTIME& d : RecurringDates(WallTime(toDaylight->at, offsets.standard))) {
            for (const SYSTEMTIME& s : RecurringDates(WallTime(toStandard->at, offsets.daylight))) {
                candidates.push_back(WithDates(base, d, s));
            }
        }
    }
    auto firstInWindow = [&](seconds utoff) {
        const auto it = std::find_if(changes.begin(), changes.end(),
                                     [&](const TZoneChange& c) { return c.state.utoff == utoff; });
        return it != changes.end() ? it->at : from;
    };
    const TIME_ZONE_INFORMATION oneTime =
        WithDates(base, OneTimeDate(WallTime(firstInWindow(offsets.daylight), offsets.standard)),
                  OneTimeDate(WallTime(firstInWindow(offsets.standard), offsets.daylight)));
    candidates.push_back(oneTime);

    // Of the candidates exact over the window, prefer one that also holds for the years
    // after it: that is the zone's real rule, not a coincidence of dates.
    const std::vector<TZoneChange> real = timeline.ChangesIn(from, horizon);
    std::vector<sys_seconds> wrongBeyond;  // each candidate's first wrong second
    for (const TIME_ZONE_INFORMATION& tzi : candidates) {
        const std::optional<sys_seconds> wrong =
            FirstDisagreement(tzi, now.utoff, real, from, horizon);
        if (!wrong) {
            return {tzi, true, horizon + seconds(1)};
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
