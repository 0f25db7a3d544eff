#include "core/rules/ZoneCatalogue.h"

#include "core/rules/ZoneInfoRegistry.h"
#include "core/rules/ZoneRuleBook.h"

namespace vt {

TZoneCatalogue ReadZoneCatalogue(const std::string& zoneinfoDir, std::chrono::sys_seconds now) {
    TZoneCatalogue catalogue;
    catalogue.readAt = std::filesystem::file_time_type::clock::now();
    auto rules = std::make_shared<TZoneRuleBook>(zoneinfoDir);
    catalogue.rules = rules;
    TZoneInfoRegistry registry(rules, now);
    catalogue.read = GetTimeZones(registry, catalogue.zones);
    // Nothing is refitted here; the book learns how long the fits hold, so the next
    // refresh is two comparisons.
    catalogue.rules->Refresh(catalogue.zones, now);
    return catalogue;
}

}  // namespace vt
