#include "core/tzdb/ZoneTimeline.h"

#include <algorithm>

#include "core/model/CivilTime.h"

namespace vt {

using std::chrono::sys_seconds;

std::optional<TZoneTimeline> TZoneTimeline::FromTzif(const TTzif& tzif) {
    TZoneTimeline timeline;
    // RFC 8536: local time type 0 applies before the first transition.
    timeline.FBeforeFirst = {tzif.types[0].utoff, tzif.types[0].isdst};
    for (std::size_t i = 0; i < tzif.transitionTimes.size(); ++i) {
        const TLocalTimeType& type = tzif.types[tzif.transitionTypes[i]];
        timeline.FTransitions.push_back({tzif.transitionTimes[i], {type.utoff, type.isdst}});
    }
    if (!tzif.footer.empty()) {
        timeline.FFooter = ParsePosixTz(tzif.footer);
        if (!timeline.FFooter) {
            return std::nullopt;
        }
    }
    return timeline;
}

void TZoneTimeline::KeepFrom(sys_seconds t) {
    const auto next = std::upper_bound(
        FTransitions.begin(), FTransitions.end(), t,
        [](sys_seconds value, const TZoneChange& change) { return value < change.at; });
    if (next == FTransitions.begin()) {
        return;
    }
    // The transition in force at `t` stays: it holds the state, and the last one marks
    // where the footer takes over. Asked of an earlier time after all, the timeline says
    // the state at `t` rather than the file's first, often local mean time.
    FBeforeFirst = std::prev(next)->state;
    FTransitions.erase(FTransitions.begin(), std::prev(next));
    FTransitions.shrink_to_fit();
}

bool TZoneTimeline::FooterGoverns(sys_seconds t) const {
    return FFooter && (FTransitions.empty() || t >= FTransitions.back().at);
}

std::vector<TZoneChange> TZoneTimeline::FooterChanges(int fromYear, int toYear) const {
    std::vector<TZoneChange> changes;
    if (!FFooter || !FFooter->hasDaylight) {
        return changes;
    }
    const TZoneState standard{FFooter->standardOffset, false};
    const TZoneState daylight{FFooter->daylightOffset, true};
    // Year by year, as RFC 8536 and the reference reader take a TZ string: daylight time
    // from its start to its end, or outside [end, start) where the end comes first; and
    // all year where it lasts a year or more ("EST5EDT,0/0,J365/25"), with no change.
    for (int year = fromYear; year <= toYear; ++year) {
        const sys_seconds start =
            UtcTime(RuleWallTime(FFooter->daylightStart, year), standard.utoff);
        const sys_seconds end = UtcTime(RuleWallTime(FFooter->daylightEnd, year), daylight.utoff);
        const std::chrono::days yearLength(IsLeapYear(year) ? 366 : 365);
        if (end < start) {
            changes.push_back({end, standard});
            changes.push_back({start, daylight});
        } else if (start < end && end - start < yearLength) {
            changes.push_back({start, daylight});
            changes.push_back({end, standard});
        }
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TZoneChange& a, const TZoneChange& b) { return a.at < b.at; });
    // Of changes at the same instant only the last one counts.
    std::vector<TZoneChange> distinct;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i + 1 == changes.size() || changes[i + 1].at != changes[i].at) {
            distinct.push_back(changes[i]);
        }
    }
    return distinct;
}

TZoneState TZoneTimeline::StateAt(sys_seconds t) const {
    if (FooterGoverns(t)) {
        if (!FFooter->hasDaylight) {
            return {FFooter->standardOffset, false};
        }
        // A rule's time of up to 167 hours can move a year's change into the next
        // year: the year before last may still decide.
        const int year = YearOf(t);
        const std::vector<TZoneChange> changes = FooterChanges(year - 2, year + 1);
        const auto next = std::upper_bound(
            changes.begin(), changes.end(), t,
            [](sys_seconds value, const TZoneChange& change) { return value < change.at; });
        if (next != changes.begin()) {
            return std::prev(next)->state;
        }
        // Before the first change the other state holds; with no change at all,
        // daylight time holds all year.
        const bool daylight = changes.empty() || !changes.front().state.isdst;
        return daylight ? TZoneState{FFooter->daylightOffset, true}
                        : TZoneState{FFooter->standardOffset, false};
    }
    const auto next = std::upper_bound(
        FTransitions.begin(), FTransitions.end(), t,
        [](sys_seconds value, const TZoneChange& change) { return value < change.at; });
    return next == FTransitions.begin() ? FBeforeFirst : std::prev(next)->state;
}

std::vector<TZoneChange> TZoneTimeline::ChangesIn(sys_seconds from, sys_seconds to) const {
    std::vector<TZoneChange> candidates;
    for (const TZoneChange& change : FTransitions) {
        if (change.at > from && change.at <= to) {
            candidates.push_back(change);
        }
    }
    // From the last transition on the footer governs, even where the file's type for
    // that transition says otherwise (as zdump and RFC 8536 read it).
    if (FFooter && !candidates.empty() && candidates.back().at == FTransitions.back().at) {
        candidates.back().state = StateAt(candidates.back().at);
    }
    if (FFooter) {
        const sys_seconds footerFrom =
            FTransitions.empty() ? from : std::max(from, FTransitions.back().at);
        for (const TZoneChange& change : FooterChanges(YearOf(from) - 1, YearOf(to) + 1)) {
            if (change.at > footerFrom && change.at <= to) {
                candidates.push_back(change);
            }
        }
    }
    // Keep only what really changes: fat files repeat the footer's transitions.
    std::vector<TZoneChange> changes;
    TZoneState previous = StateAt(from);
    for (const TZoneChange& change : candidates) {
        if (change.state != previous) {
            changes.push_back(change);
            previous = change.state;
        }
    }
    return changes;
}

}  // namespace vt
