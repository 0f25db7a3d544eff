// The platform records the clock is built around, laid out byte for byte as the
// Windows SDK documents them, so zone rules read from a "TZI" value copy straight in.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vt {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WCHAR = char16_t;

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;

    friend bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) = default;
};

// UTC = local time + bias, all biases in minutes.
struct TIME_ZONE_INFORMATION {
    LONG Bias;
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;

    // Every byte belongs to a member (asserted below), so one memcmp compares them all;
    // member by member, the two names alone took 64 comparisons in every clock's tick.
    friend bool operator==(const TIME_ZONE_INFORMATION& a, const TIME_ZONE_INFORMATION& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

static_assert(sizeof(SYSTEMTIME) == 16);
static_assert(sizeof(TIME_ZONE_INFORMATION) == 172);
static_assert(std::has_unique_object_representations_v<TIME_ZONE_INFORMATION>);

}  // namespace vt
