// Turns a zone's real timeline into the two-date TIME_ZONE_INFORMATION rules, so that
// the clock's conversion reproduces tzdata over a window of time.
#pragma once

#include <chrono>

#include "core/model/WinTypes.h"
#include "core/tzdb/ZoneTimeline.h"

namespace vt {

struct TEncodedZone {
    TIME_ZONE_INFORMATION tzi{};
    // True when the conversion by `tzi` agrees with the timeline at every second of
    // the window.
    bool exact = false;
    // The first second at or after the window's start at which `tzi` is wrong, or one
    // past the last second checked (three years beyond the window) when it is right
    // throughout.
    std::chrono::sys_seconds exactUntil{};
};

// Prefers a rule that recurs every year, as long as it is exact over [from, to];
// otherwise the window's own transitions as one-time dates.
TEncodedZone EncodeZoneRules(const TZoneTimeline& timeline, std::chrono::sys_seconds from,
                             std::chrono::sys_seconds to);

}  // namespace vt
