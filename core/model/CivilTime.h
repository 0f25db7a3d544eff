// Proleptic Gregorian calendar arithmetic, and the bridge between SYSTEMTIME and
// std::chrono's moments (sys_time) and wall times (local_time). Dates stay plain
// integers on purpose: std::chrono::year ends at 32767, while SYSTEMTIME years reach
// 65535 and zone files name moments far beyond; the day counting below is Hinnant's
// algorithm, which the standard library's calendar uses too, over the whole range.
#pragma once

#include <chrono>
#include <cstdint>

#include "core/model/WinTypes.h"

namespace vt {

// Moments (UTC) and local wall times to the millisecond, the resolution of SYSTEMTIME.
// Moments and wall times to the second are std::chrono's sys_seconds and local_seconds.
using sys_milliseconds = std::chrono::sys_time<std::chrono::milliseconds>;
using local_milliseconds = std::chrono::local_time<std::chrono::milliseconds>;

// The longest year: the span zone rules are fitted to and checked over.
inline constexpr std::chrono::seconds kLongestYear = std::chrono::days(366);

struct CivilDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// Days since 1970-01-01 (negative before it).
std::int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(std::int64_t days);
// 0 = Sunday.
int WeekdayFromDays(std::int64_t days);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
// Whether the month (1..12) and day exist in that year.
bool IsRealDate(int year, int month, int day);
// The day (since 1970-01-01) of the `week`-th `weekday` (0 = Sunday) of the month;
// week 5 is the month's last such day, as zone rules mean it.
std::int64_t NthWeekdayOfMonth(int year, int month, int weekday, int week);
// The hours, minutes, seconds and milliseconds of `time` as one span.
std::chrono::milliseconds TimeOfDay(const SYSTEMTIME& time);

// Floor division and the matching non-negative remainder.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// The calendar year of a moment (UTC) or of a wall time.
template <class Clock, class Duration>
int YearOf(std::chrono::time_point<Clock, Duration> t) {
    return CivilFromDays(std::chrono::floor<std::chrono::days>(t).time_since_epoch().count()).year;
}

// The wall time `offset` east of UTC at the moment `t`, and the moment of a wall time.
template <class Duration, class Offset>
constexpr auto WallTime(std::chrono::sys_time<Duration> t, Offset offset) {
    using Common = std::common_type_t<Duration, Offset>;
    return std::chrono::local_time<Common>(t.time_since_epoch() + offset);
}
template <class Duration, class Offset>
constexpr auto UtcTime(std::chrono::local_time<Duration> wall, Offset offset) {
    using Common = std::common_type_t<Duration, Offset>;
    return std::chrono::sys_time<Common>(wall.time_since_epoch() - offset);
}

// True when the members name a real date and time of day (wDayOfWeek is not checked).
bool IsValidSystemTime(const SYSTEMTIME& time);
// A SYSTEMTIME read as UTC, or as a wall time.
sys_milliseconds SystemTimeToUnixMs(const SYSTEMTIME& utc);
local_milliseconds SystemTimeToWallMs(const SYSTEMTIME& wall);
// Years outside 1..65535 cannot be represented; callers stay well inside that.
SYSTEMTIME UnixMsToSystemTime(sys_milliseconds utc);
SYSTEMTIME WallMsToSystemTime(local_milliseconds wall);

}  // namespace vt
