// POSIX TZ strings as TZif footers use them ("CET-1CEST,M3.5.0,M10.5.0/3"), with the
// RFC 8536 extension that a rule's time may run from -167 to 167 hours.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

struct TPosixDateRule {
    enum class Kind { Julian1, Julian0, MonthWeekDay };  // "Jn", "n", "Mm.w.d"
    Kind kind = Kind::MonthWeekDay;
    int day = 0;    // Jn: 1..365 without Feb 29; n: 0..365; Mm.w.d: the weekday d
    int month = 0;  // Mm.w.d only
    int week = 0;   // Mm.w.d only, 5 = the last
    std::chrono::seconds time = std::chrono::hours(2);  // after local midnight
};

struct TPosixTz {
    std::chrono::seconds standardOffset{0};  // east of UTC
    bool hasDaylight = false;
    std::chrono::seconds daylightOffset{0};
    TPosixDateRule daylightStart;  // read in local standard time
    TPosixDateRule daylightEnd;    // read in local daylight time
};

std::optional<TPosixTz> ParsePosixTz(std::string_view text);

// The names a TZ string gives its standard and daylight time ("CET", "CEST"; "+09"
// from "<+09>-9"); empty where it has none.
struct TPosixTzNames {
    std::string standard;
    std::string daylight;
};
TPosixTzNames PosixTzNames(std::string_view text);

// The local wall time at which `rule` falls in `year`.
std::chrono::local_seconds RuleWallTime(const TPosixDateRule& rule, int year);

}  // namespace vt
