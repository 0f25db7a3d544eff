#include "tests/support/FakeClock.h"

#include "core/model/CivilTime.h"

namespace vt::test {

namespace {

SYSTEMTIME Shifted(const SYSTEMTIME& time, std::chrono::milliseconds by) {
    if (!IsValidSystemTime(time)) {
        return time;  // a malformed reading reads the same either way
    }
    return UnixMsToSystemTime(SystemTimeToUnixMs(time) + by);
}

}  // namespace

SYSTEMTIME FakeClock::GetLocalTime() {
    return Shifted(utc_, offset_);
}

void FakeClock::SetLocal(const SYSTEMTIME& local) {
    utc_ = Shifted(local, -offset_);
}

void FakeClock::Advance(std::chrono::milliseconds by) {
    utc_ = Shifted(utc_, by);
}

}  // namespace vt::test
