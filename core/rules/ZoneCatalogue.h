// The catalogue read from a tz database together with the rule book that keeps its
// rules exact afterwards. Reading it touches only files, so it may run on another
// thread while the window system starts.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/model/TimeZones.h"
#include "core/rules/ZoneRuleBook.h"

namespace vt {

struct TZoneCatalogue {
    std::shared_ptr<TZoneRuleBook> rules;
    TTimeZoneList zones;
    bool read = false;  // false: the database could not be opened
    // When the reading began, on the file system's clock.
    std::filesystem::file_time_type readAt;
};

// Every zone of the database below `zoneinfoDir`, with rules fitted at `now`.
TZoneCatalogue ReadZoneCatalogue(const std::string& zoneinfoDir, std::chrono::sys_seconds now);

}  // namespace vt
