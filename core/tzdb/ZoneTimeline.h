// A zone's UTC offset as a function of time: the transitions of its TZif file, and
// after the last of them the footer's rule.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "core/tzdb/PosixTz.h"
#include "core/tzdb/Tzif.h"

namespace vt {

struct TZoneState {
    std::chrono::seconds utoff;  // east of UTC
    bool isdst;

    friend bool operator==(const TZoneState&, const TZoneState&) = default;
};

struct TZoneChange {
    std::chrono::sys_seconds at;  // `state` holds from here on
    TZoneState state;
};

class TZoneTimeline {
public:
    // nullopt when the footer is present but not a TZ string this reader knows.
    static std::optional<TZoneTimeline> FromTzif(const TTzif& tzif);

    TZoneState StateAt(std::chrono::sys_seconds t) const;
    // Every change of offset or daylight flag in (from, to], in time order.
    std::vector<TZoneChange> ChangesIn(std::chrono::sys_seconds from,
                                       std::chrono::sys_seconds to) const;

    // Forgets the transitions that no moment from `t` on needs: StateAt and ChangesIn
    // answer as before for every time from `t`, and no longer for earlier ones. A file
    // of a century of transitions shrinks to the few still ahead.
    void KeepFrom(std::chrono::sys_seconds t);

private:
    std::vector<TZoneChange> FooterChanges(int fromYear, int toYear) const;
    bool FooterGoverns(std::chrono::sys_seconds t) const;

    TZoneState FBeforeFirst{};
    std::vector<TZoneChange> FTransitions;
    std::optional<TPosixTz> FFooter;
};

}  // namespace vt
