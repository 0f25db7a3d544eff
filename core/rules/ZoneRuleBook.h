// Keeps each zone's two-date rules exact while the program runs: rules are fitted to a
// window that starts at the moment they are asked for, and fitted again before they
// stop being exact, when the clock is set back before the window, or when the zone
// database changes on disk. Everything here depends on the time the clock shows, never
// on time elapsed since start, so a jump of the system clock is just another moment.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "core/model/TimeZones.h"
#include "core/model/WinTypes.h"
#include "core/rules/RuleBook.h"
#include "core/tzdb/ZoneTimeline.h"

namespace vt {

struct TFittedRules {
    TIME_ZONE_INFORMATION tzi{};
    bool exact = false;                  // right at every second of the year after `from`
    std::chrono::sys_seconds from{};     // the moment the rules were fitted at
    std::chrono::sys_seconds refitAt{};  // fit again at this moment, before the rules go wrong
};

// Rules fitted at `now`: a rule that recurs where the zone has one, else the next
// changes as one-time dates. They are due again a day before they would go wrong or,
// where only a later fit can tell what comes next (three changes between two dates),
// right after the last change they still cover.
TFittedRules FitZoneRules(const TZoneTimeline& timeline, std::chrono::sys_seconds now);

// "(UTC+09:00) Asia/Tokyo": the zone's standard offset, then its name.
std::string ZoneDisplayName(const std::string& zone, const TIME_ZONE_INFORMATION& tzi);

class TZoneRuleBook final : public TRuleBook {
public:
    explicit TZoneRuleBook(std::string zoneinfoDir);

    const std::string& Dir() const override { return FDir; }

    // The zone's rules for a clock at `now`, fitted anew only when `now` lies outside
    // the last fit's [from, refitAt). nullptr when the zone file was never readable.
    const TFittedRules* RulesAt(const std::string& zone, std::chrono::sys_seconds now);

    // Brings the catalogue's rules and display names to `now`, fitting only the zones
    // that are due; a moment inside every zone's window costs two comparisons.
    bool Refresh(TTimeZoneList& zones, std::chrono::sys_seconds now) override;
    bool RunUntil(TTimeZoneList& zones, std::chrono::sys_seconds now) override;

    // Every zone file is read again at the next refresh. A zone whose new file cannot
    // be read keeps the rules it had.
    void Reread() override { FReread = true; }

    std::chrono::sys_seconds NextRefit() const override { return FValidUntil; }

private:
    struct Zone {
        // Only what lies ahead of the last fit is kept; a clock set back before that
        // reads the file again.
        std::optional<TZoneTimeline> timeline;
        std::chrono::sys_seconds keptFrom = std::chrono::sys_seconds::min();
        std::optional<TFittedRules> fit;
        bool stale = false;  // the file is to be read again
    };

    Zone& Load(const std::string& name, std::chrono::sys_seconds now);

    std::string FDir;
    std::map<std::string, Zone> FZones;
    bool FReread = false;
    // Every catalogue zone's window holds [FValidFrom, FValidUntil); empty until the
    // first refresh.
    std::chrono::sys_seconds FValidFrom = std::chrono::sys_seconds::max();
    std::chrono::sys_seconds FValidUntil = std::chrono::sys_seconds::min();
};

}  // namespace vt
