#include "core/model/SystemClock.h"

#include "core/model/CivilTime.h"

namespace vt {

TTimeSource& SystemTimeSource() {
    static TSystemTimeSource source;
    return source;
}

std::int64_t NowUnixSeconds(TTimeSource& source) {
    return FloorDiv(SystemTimeToUnixMs(source.GetSystemTime()), kMsPerSecond);
}

}  // namespace vt
