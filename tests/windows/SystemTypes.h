// The core's Win32-shaped records and the system's own, member by member: the core
// declares its own types under the same names, so the tests that ask the system itself
// move values between the two. Included after the core's headers.
#pragma once

#include "core/model/WinTypes.h"
#include "core/windows/Win32.h"

namespace vt::test {

// A SYSTEMTIME as the other side's.
template <class To, class From>
To TimeAs(const From& t) {
    return To{t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
              t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
}

// A zone's rules as the other side's record (TIME_ZONE_INFORMATION, or from a
// DYNAMIC_TIME_ZONE_INFORMATION); the names stay empty.
template <class To, class From>
To RulesAs(const From& from) {
    To to{};
    to.Bias = from.Bias;
    to.StandardBias = from.StandardBias;
    to.DaylightBias = from.DaylightBias;
    to.StandardDate = TimeAs<decltype(to.StandardDate)>(from.StandardDate);
    to.DaylightDate = TimeAs<decltype(to.DaylightDate)>(from.DaylightDate);
    return to;
}

}  // namespace vt::test
