// The zone catalogue: every zone of the system's zone database with its display name
// and rules, in the order the database enumerates them. A zone's position in the
// catalogue identifies it for the rest of the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/Registry.h"
#include "core/model/WinTypes.h"

namespace vt {

struct TTimeZoneInfo {
    std::string KeyName;
    std::string DisplayName;      // UTF-8; empty when the database has none for the zone
    TIME_ZONE_INFORMATION TZI{};  // all zero when the rules could not be read
    // The zone's file could not be read: TZI holds no rules of this zone, and a clock
    // of it shows that rather than UTC.
    bool Unreadable = false;
};
using TTimeZoneList = std::vector<std::unique_ptr<TTimeZoneInfo>>;

inline constexpr char kNtZonesKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
inline constexpr char k9xZonesKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Time Zones";

// Appends one record per zone sub-key. False when the database key cannot be opened
// (nothing appended) or memory runs out (the records so far stay).
bool GetTimeZones(TRegistry& registry, TTimeZoneList& zones);

}  // namespace vt
