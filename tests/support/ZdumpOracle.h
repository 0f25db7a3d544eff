// zdump and the C library, as independent judges of what a zone file says.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vt::test {

struct ZdumpPoint {
    std::chrono::sys_seconds at;
    std::chrono::seconds utoff;  // east of UTC, in force at `at`
};

// Both sides of every transition of the zone file at `path` within [lo, hi].
std::vector<ZdumpPoint> ZdumpTransitions(const std::string& path, std::chrono::sys_seconds lo,
                                         std::chrono::sys_seconds hi);

// The UTC offset at `t` in the zone file at `path`, as the C library reads it.
std::chrono::seconds LibcOffsetAt(const std::string& path, std::chrono::sys_seconds t);

}  // namespace vt::test
