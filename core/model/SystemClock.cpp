#include "core/model/SystemClock.h"

#include "core/model/CivilTime.h"

namespace vt {

TTimeSource& SystemTimeSource() {
    static TSystemTimeSource source;
    return source;
}

std::chrono::sys_seconds NowUnixSeconds(TTimeSource& source) {
    return std::chrono::floor<std::chrono::seconds>(SystemTimeToUnixMs(source.GetSystemTime()));
}

SYSTEMTIME TShiftedTimeSource::GetSystemTime() {
    const SYSTEMTIME utc = FBase.GetSystemTime();
    if (!IsValidSystemTime(utc)) {
        return utc;  // a malformed reading is shown as such, shifted or not
    }
    return UnixMsToSystemTime(SystemTimeToUnixMs(utc) + FShift);
}

}  // namespace vt
