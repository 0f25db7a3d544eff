// Where the compiled zone files lie, which zone names may be opened below them, and
// what a zone's file says its clocks are called.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// Whether a zone name may become a path below the zoneinfo directory: it may only
// name a file inside it.
bool IsSafeZoneName(const std::string& name);

// Where the system keeps its compiled zone files: $TZDIR, as the C library honours
// it, else /usr/share/zoneinfo.
std::string SystemZoneinfoDir();

// A time type of a zone: its offset and the abbreviation it goes by.
struct TZoneAbbreviation {
    std::chrono::minutes offset{0};  // east of UTC
    bool daylight = false;
    std::string text;  // "CEST", "+09"
};

struct TZoneAbbreviations {
    std::vector<TZoneAbbreviation> types;  // every type the file has had
    std::vector<std::string> seasons;      // today's rules: winter's, then summer's
};

// What the zone's file below `zoneinfoDir` names its times; nullopt when it cannot be
// read or the name is not safe to open.
std::optional<TZoneAbbreviations> ReadZoneAbbreviations(const std::string& zoneinfoDir,
                                                        const std::string& zone);

}  // namespace vt
