// The core's Win32-shaped records and the system's own, member by member: the core
// declares its own types under the same names, so the tests that ask the system itself
// move values between the two. Included after the core's headers.
#pragma once

#include <string>

#include "core/model/WinTypes.h"
#include "core/windows/Win32.h"

namespace vt::test {

inline ::SYSTEMTIME ToSystem(const SYSTEMTIME& t) {
    return {t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
            t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
}

inline SYSTEMTIME FromSystem(const ::SYSTEMTIME& t) {
    return {t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
            t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
}

// The rules only: the names stay empty.
inline ::TIME_ZONE_INFORMATION ToSystem(const TIME_ZONE_INFORMATION& tzi) {
    ::TIME_ZONE_INFORMATION system{};
    system.Bias = tzi.Bias;
    system.StandardBias = tzi.StandardBias;
    system.DaylightBias = tzi.DaylightBias;
    system.StandardDate = ToSystem(tzi.StandardDate);
    system.DaylightDate = ToSystem(tzi.DaylightDate);
    return system;
}

template <class SystemRules>
TIME_ZONE_INFORMATION FromSystem(const SystemRules& system) {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = system.Bias;
    tzi.StandardBias = system.StandardBias;
    tzi.DaylightBias = system.DaylightBias;
    tzi.StandardDate = FromSystem(system.StandardDate);
    tzi.DaylightDate = FromSystem(system.DaylightDate);
    return tzi;
}

}  // namespace vt::test
