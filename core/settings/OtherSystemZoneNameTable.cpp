// Without ICU: the core's own copy of CLDR's table.
#include "core/settings/OtherSystemZoneName.h"
#include "core/settings/WindowsZones.h"

namespace vt {

std::string OtherSystemZoneName(const std::string& name) {
    const std::vector<std::string_view>& zones = TzZonesOfWindowsKey(name);
    return std::string(zones.empty() ? WindowsKeyOfTzZone(name) : zones.front());
}

}  // namespace vt
