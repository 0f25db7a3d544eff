// Where a clock gets "now" from. Everything that needs the current time asks a
// TTimeSource, so tests can hand in a fixed instant.
#pragma once

#include <chrono>

#include "core/model/WinTypes.h"

namespace vt {

class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    // The computer's local time, under its own zone and daylight saving rule.
    virtual SYSTEMTIME GetLocalTime() = 0;
    virtual SYSTEMTIME GetSystemTime() = 0;  // UTC
};

// The real clock. The local time follows a change of TZ or /etc/localtime at the
// next call, as the C library rereads the zone when it changes.
class TSystemTimeSource final : public TTimeSource {
public:
    SYSTEMTIME GetLocalTime() override;
    SYSTEMTIME GetSystemTime() override;
};

TTimeSource& SystemTimeSource();

// The source's UTC time, to the second.
std::chrono::sys_seconds NowUnixSeconds(TTimeSource& source);

}  // namespace vt
