// The system's zone database is the tz database.
#include <chrono>

#include "core/model/Registry.h"
#include "core/rules/ZoneCatalogue.h"
#include "core/rules/ZoneInfoRegistry.h"
#include "core/tzdb/ZoneFiles.h"

namespace vt {

// Each call makes a new registry, owned by the caller, from the clock's reading at that call.
std::unique_ptr<TRegistry> SystemZoneRegistry() {
    return std::make_unique<TZoneInfoRegistry>(
        SystemZoneinfoDir(),
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

// The caller chooses the moment here, where SystemZoneRegistry reads the clock itself.
TZoneCatalogue ReadSystemZoneCatalogue(std::chrono::sys_seconds now) {
    return ReadZoneCatalogue(SystemZoneinfoDir(), now);
}

}  // namespace vt
