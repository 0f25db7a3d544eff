/*
 * Converts zone rules to and from their packed bytes. Put and Get move a shared cursor along, so
 * the order of calls is the layout, and packing and unpacking must keep the same order.
 */
#include "core/model/TziValue.h"

namespace vt {

namespace {

// Writes the lowest byte first whatever the host's byte order: 0x1234 in two bytes becomes 34 12.
void Put(BYTE*& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        *out++ = static_cast<BYTE>(value >> (8 * i));
    }
}

std::uint32_t Get(const BYTE*& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Widened before the shift, since a byte of 0x80 or more moved up 24 bits would not fit an
        // int.
        value |= std::uint32_t{*in++} << (8 * i);
    }
    return value;
}

void PutDate(BYTE*& out, const SYSTEMTIME& d) {
    for (WORD member : {d.wYear, d.wMonth, d.wDayOfWeek, d.wDay, d.wHour, d.wMinute, d.wSecond,
                        d.wMilliseconds}) {
        Put(out, member, 2);
    }
}

SYSTEMTIME GetDate(const BYTE*& in) {
    SYSTEMTIME d;
    for (WORD* member : {&d.wYear, &d.wMonth, &d.wDayOfWeek, &d.wDay, &d.wHour, &d.wMinute,
                         &d.wSecond, &d.wMilliseconds}) {
        *member = static_cast<WORD>(Get(in, 2));
    }
    return d;
}

}  // namespace

TTziValue PackTziValue(const TIME_ZONE_INFORMATION& tzi) {
    TTziValue value{};
    BYTE* out = value.data();
    // A negative bias survives the round trip: -60 is stored as C4 FF FF FF.
    Put(out, static_cast<std::uint32_t>(tzi.Bias), 4);
    Put(out, static_cast<std::uint32_t>(tzi.StandardBias), 4);
    Put(out, static_cast<std::uint32_t>(tzi.DaylightBias), 4);
    PutDate(out, tzi.StandardDate);
    PutDate(out, tzi.DaylightDate);
    return value;
}

// The caller must supply all 44 bytes.
void UnpackTziValue(const BYTE* value, TIME_ZONE_INFORMATION& tzi) {
    tzi.Bias = static_cast<LONG>(Get(value, 4));
    tzi.StandardBias = static_cast<LONG>(Get(value, 4));
    tzi.DaylightBias = static_cast<LONG>(Get(value, 4));
    tzi.StandardDate = GetDate(value);
    tzi.DaylightDate = GetDate(value);
}

}  // namespace vt
