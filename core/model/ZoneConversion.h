// UTC to a zone's local time by the published rules of TIME_ZONE_INFORMATION:
// daylight time starts at DaylightDate (read as local standard time) and ends at
// StandardDate (read as local daylight time). A date with wYear 0 recurs every year
// on the wDay-th (5 = last) wDayOfWeek of wMonth; any other date happens once, on
// that calendar day. Whichever of these transitions came last decides the bias.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "core/model/CivilTime.h"
#include "core/model/WinTypes.h"

namespace vt {

// The local wall time of `date` in `year` (no bias applied); nullopt when the date is not
// a usable transition date or falls in another year.
std::optional<local_milliseconds> TransitionWallTime(const SYSTEMTIME& date, int year);

// The moments, to the second, at which the zone's rules change between standard and
// daylight time in the years [fromYear, toYear], in no particular order.
std::vector<std::chrono::sys_seconds> RuleTransitions(const TIME_ZONE_INFORMATION& zone,
                                                      int fromYear, int toYear);

// What turns the zone's local time into UTC at the moment `utc` (UTC = local + bias).
std::chrono::minutes BiasInForceAt(const TIME_ZONE_INFORMATION& zone, sys_milliseconds utc);

// Stand-in for the Win32 call of the same name. Fails, leaving `local` untouched,
// on a null argument or a UTC time that is not a real date and time.
bool SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                                     SYSTEMTIME* local);

}  // namespace vt
