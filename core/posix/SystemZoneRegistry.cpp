/*
 * Builds a registry over the system's zoneinfo folder, handing it the current time floored to
 * whole seconds.
 */
#include <chrono>

#include "core/model/Registry.h"
#include "core/rules/ZoneInfoRegistry.h"

namespace vt {

std::unique_ptr<TRegistry> SystemZoneRegistry() {
    return std::make_unique<TZoneInfoRegistry>(
        SystemZoneinfoDir(),
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

}  // namespace vt
