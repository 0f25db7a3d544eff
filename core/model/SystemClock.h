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
    // The computer's local time at the moment `utc`, whenever that is.
    virtual SYSTEMTIME LocalTimeAt(const SYSTEMTIME& utc) = 0;
};

// The real clock. The local time follows a change of TZ or /etc/localtime at the
// next call, as the C library rereads the zone when it changes.
class TSystemTimeSource final : public TTimeSource {
public:
    SYSTEMTIME GetLocalTime() override;
    SYSTEMTIME GetSystemTime() override;
    SYSTEMTIME LocalTimeAt(const SYSTEMTIME& utc) override;
};

// Another source's time moved by a whole number of minutes: what the clocks show while
// the user looks ahead or back. The local time is the computer's at that moment, under
// the rule in force then.
class TShiftedTimeSource final : public TTimeSource {
public:
    TShiftedTimeSource(TTimeSource& base, std::chrono::minutes shift)
        : FBase(base), FShift(shift) {}
    SYSTEMTIME GetLocalTime() override { return FBase.LocalTimeAt(GetSystemTime()); }
    SYSTEMTIME GetSystemTime() override;
    SYSTEMTIME LocalTimeAt(const SYSTEMTIME& utc) override { return FBase.LocalTimeAt(utc); }

private:
    TTimeSource& FBase;
    std::chrono::minutes FShift;
};

TTimeSource& SystemTimeSource();

// The source's UTC time, to the second.
std::chrono::sys_seconds NowUnixSeconds(TTimeSource& source);

}  // namespace vt
