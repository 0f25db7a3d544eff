// The tests' clock: one instant and the offset of the computer's zone, so its local
// time and UTC always tell the same moment. Any SYSTEMTIME may be set as UTC, a
// malformed one included, to see how the program takes it.
#pragma once

#include <chrono>

#include "core/model/SystemClock.h"

namespace vt::test {

class FakeClock final : public TTimeSource {
public:
    SYSTEMTIME GetLocalTime() override;
    SYSTEMTIME GetSystemTime() override { return FUtc; }
    SYSTEMTIME LocalTimeAt(const SYSTEMTIME& utc) override;

    void SetUtc(const SYSTEMTIME& utc) { FUtc = utc; }
    // The moment whose local time is `local`.
    void SetLocal(const SYSTEMTIME& local);
    // Local time is UTC plus this.
    void SetOffset(std::chrono::minutes offset) { FOffset = offset; }
    void Advance(std::chrono::milliseconds by);

private:
    SYSTEMTIME FUtc{2026, 7, 3, 1, 12, 5, 9, 0};  // Wednesday 2026-07-01 12:05:09 UTC
    std::chrono::minutes FOffset{120};            // 14:05:09 local
};

}  // namespace vt::test
