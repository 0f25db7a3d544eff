// Keeps each zone's rules those of the year its clocks are in, where the zone database
// is the registry: a zone whose rules changed over the years lists them by year in its
// "Dynamic DST" sub-key (FirstEntry and LastEntry, then one "TZI"-layout value a year).
// Rules are read again at each zone's new year, as the tz rule book fits them anew.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/model/Registry.h"
#include "core/model/TimeZones.h"
#include "core/model/TziValue.h"
#include "core/model/WinTypes.h"
#include "core/rules/RuleBook.h"

namespace vt {

// The zone's rules for `year` from its "Dynamic DST" sub-key, as a "TZI" value: the
// year's own entry, the first entry's before it and the last entry's after it; nullopt
// where the zone has no such key or the entry cannot be read.
std::optional<TTziValue> DynamicRulesForYear(TRegistry& registry, const std::string& zoneKey,
                                             int year);

// The calendar year a zone's clocks are in at `now`, in its standard time.
int ZoneYearAt(const TIME_ZONE_INFORMATION& tzi, std::chrono::sys_seconds now);

class TRegistryRuleBook final : public TRuleBook {
public:
    explicit TRegistryRuleBook(std::shared_ptr<TRegistry> registry)
        : FRegistry(std::move(registry)) {}

    // Brings the rules of every zone with yearly rules to the year of `now`, reading
    // only the zones whose year changed.
    bool Refresh(TTimeZoneList& zones, std::chrono::sys_seconds now) override;
    bool RunUntil(TTimeZoneList& zones, std::chrono::sys_seconds now) override;
    std::chrono::sys_seconds NextRefit() const override { return FValidUntil; }
    // Every zone's yearly rules are read again at the next refresh.
    void Reread() override;
    const std::string& Dir() const override;

private:
    struct Zone {
        bool yearly = true;  // until the first read shows otherwise
        int year = 0;        // the year whose rules `TZI` holds; 0 before the first read
        // The rules the catalogue gave the zone, for a year whose entry is damaged.
        std::optional<TIME_ZONE_INFORMATION> own;
    };

    std::shared_ptr<TRegistry> FRegistry;
    std::map<std::string, Zone> FZones;
    std::chrono::sys_seconds FValidFrom = std::chrono::sys_seconds::max();
    std::chrono::sys_seconds FValidUntil = std::chrono::sys_seconds::min();
};

}  // namespace vt
