// zdump and the C library, as independent judges of what a zone file says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vt::test {

struct ZdumpPoint {
    std::int64_t at;     // UTC seconds
    std::int32_t utoff;  // seconds east of UTC in force at `at`
};

// Both sides of every transition of the zone file at `path` within [lo, hi].
std::vector<ZdumpPoint> ZdumpTransitions(const std::string& path, std::int64_t lo, std::int64_t hi);

// The UTC offset at `t` in the zone file at `path`, as the C library reads it.
std::int32_t LibcOffsetAt(const std::string& path, std::int64_t t);

}  // namespace vt::test
