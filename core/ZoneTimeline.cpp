#include "ZoneTimeline.h"

#include <algorithm>

#include "CivilTime.h"

namespace vt {

namespace {
int UtcYear(std::int64_t t) {
    return CivilFromDays(FloorDiv(t, kSecondsPerDay)).year;
}
}  // namespace

std::optional<TZoneTimeline> TZoneTimeline::FromTzif(const TTzif& tzif) {
    TZoneTimeline timeline;
    // RFC 8536: local time type 0 applies before the first transition.
    timeline.beforeFirst_ = {tzif.types[0].utoff, tzif.types[0].isdst};
    for (std::size_t i = 0; i < tzif.transitionTimes.size(); ++i) {
        const TLocalTimeType& type = tzif.types[tzif.transitionTypes[i]];
        timeline.transitions_.push_back({tzif.transitionTimes[i], {type.utoff, type.isdst}});
    }
    if (!tzif.footer.empty()) {
        timeline.footer_ = ParsePosixTz(tzif.footer);
        if (!timeline.footer_) {
            return std::nullopt;
        }
    }
    return timeline;
}

bool TZoneTimeline::FooterGoverns(std::int64_t t) const {
    return footer_ && (transitions_.empty() || t >= transitions_.back().at);
}

std::vector<TZoneChange> TZoneTimeline::FooterChanges(int fromYear, int toYear) const {
    std::vector<TZoneChange> changes;
    if (!footer_ || !footer_->hasDaylight) {
        return changes;
    }
    const TZoneState standard{footer_->standardOffset, false};
    const TZoneState daylight{footer_->daylightOffset, true};
    for (int year = fromYear; year <= toYear; ++year) {
        changes.push_back({RuleWallTime(footer_->daylightStart, year) - standard.utoff, daylight});
        changes.push_back({RuleWallTime(footer_->daylightEnd, year) - daylight.utoff, standard});
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TZoneChange& a, const TZoneChange& b) { return a.at < b.at; });
    // A rule of daylight time all year ends one year exactly where it starts the next:
    // of changes at the same instant only the last one counts.
    std::vector<TZoneChange> distinct;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i + 1 == changes.size() || changes[i + 1].at != changes[i].at) {
            distinct.push_back(changes[i]);
        }
    }
    return distinct;
}

TZoneState TZoneTimeline::StateAt(std::int64_t t) const {
    if (FooterGoverns(t)) {
        if (!footer_->hasDaylight) {
            return {footer_->standardOffset, false};
        }
        const int year = UtcYear(t);
        TZoneState state{footer_->daylightOffset, true};  // before the first change of year-1
        for (const TZoneChange& change : FooterChanges(year - 1, year + 1)) {
            if (change.at > t) {
                break;
            }
            state = change.state;
        }
        return state;
    }
    const auto next = std::upper_bound(
        transitions_.begin(), transitions_.end(), t,
        [](std::int64_t value, const TZoneChange& change) { return value < change.at; });
    return next == transitions_.begin() ? beforeFirst_ : std::prev(next)->state;
}

std::vector<TZoneChange> TZoneTimeline::ChangesIn(std::int64_t from, std::int64_t to) const {
    std::vector<TZoneChange> candidates;
    for (const TZoneChange& change : transitions_) {
        if (change.at > from && change.at <= to) {
            candidates.push_back(change);
        }
    }
    if (footer_) {
        const std::int64_t footerFrom =
            transitions_.empty() ? from : std::max(from, transitions_.back().at);
        for (const TZoneChange& change : FooterChanges(UtcYear(from) - 1, UtcYear(to) + 1)) {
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
