// The catalogue read from the zone database together with the rule book that keeps its
// rules right afterwards. Reading it touches only files (or the registry), so it may run
// on another thread while the window system starts.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/model/TimeZones.h"
#include "core/rules/RuleBook.h"

namespace vt {

struct TZoneCatalogue {
    std::shared_ptr<TRuleBook> rules;
    TTimeZoneList zones;
    bool read = false;  // false: the database could not be opened
    // When the reading began, on the file system's clock.
    std::filesystem::file_time_type readAt;
};

// Every zone of the tz database below `zoneinfoDir`, with rules fitted at `now`.
TZoneCatalogue ReadZoneCatalogue(const std::string& zoneinfoDir, std::chrono::sys_seconds now);

// The system's catalogue with its rules at `now`: the registry's on Windows
// (core/windows), the tz database's elsewhere (core/posix).
TZoneCatalogue ReadSystemZoneCatalogue(std::chrono::sys_seconds now);

}  // namespace vt
