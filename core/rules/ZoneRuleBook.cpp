/*
 * Keeps one timeline and one fitted rule set per zone, and replaces a fit only when the time asked
 * for leaves the span it holds for. RulesAt loads the zone's file if needed, fits it and caches
 * the result; Refresh copies those fits into the catalogue and remembers the span over which none
 * is due, so most calls end after comparing times. RunUntil replays due refreshes in order through
 * Refresh.
 */
#include "core/rules/ZoneRuleBook.h"

#include <algorithm>
#include <cstdio>

#include "core/io/AtomicFile.h"
#include "core/model/CivilTime.h"
#include "core/rules/RuleFitter.h"
#include "core/tzdb/Tzif.h"

namespace vt {

namespace {

using std::chrono::sys_seconds;

constexpr std::chrono::seconds kWindow = kLongestYear;
// Rules are fitted again this long before they would go wrong: ample for a timer that
// ticks every second, short enough that the next fit's window covers what follows.
constexpr std::chrono::seconds kLead = std::chrono::days(1);

// Yields nullopt whichever step fails: reading, parsing or building the timeline.
std::optional<TZoneTimeline> ReadTimeline(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    const std::optional<TTzif> tzif = bytes ? ParseTzif(*bytes) : std::nullopt;
    return tzif ? TZoneTimeline::FromTzif(*tzif) : std::nullopt;
}

}  // namespace

TFittedRules FitZoneRules(const TZoneTimeline& timeline, sys_seconds now) {
    const TEncodedZone encoded = EncodeZoneRules(timeline, now, now + kWindow);
    TFittedRules fit{encoded.tzi, encoded.exact, now, {}};
    if (encoded.exactUntil > now) {
        fit.refitAt = encoded.exactUntil - kLead;
        // A change inside the last day: the fit after it sees the change that follows.
        const std::vector<TZoneChange> covered =
            timeline.ChangesIn(now, encoded.exactUntil - std::chrono::seconds(1));
        // If the rules go wrong on 10 June at 02:00 and the last change they cover is on 9 June at
        // 12:00, the lead alone gives 9 June 02:00; the refit moves to 12:00.
        if (!covered.empty()) {
            fit.refitAt = std::max(fit.refitAt, covered.back().at);
        }
    } else {
        // Wrong from the start (an offset of odd seconds): nothing improves before the
        // zone's next change.
        const std::vector<TZoneChange> next = timeline.ChangesIn(now, now + kWindow);
        fit.refitAt = next.empty() ? now + kWindow : next.front().at;
    }
    // A refit must lie after the fit itself, or RunUntil would not advance.
    fit.refitAt = std::max(fit.refitAt, now + std::chrono::seconds(1));
    return fit;
}

std::string ZoneDisplayName(const std::string& zone, const TIME_ZONE_INFORMATION& tzi) {
    // Bias counts minutes west, so the sign is turned: -60 gives "+01:00" and 210 gives "-03:30".
    // Splitting the absolute value keeps both parts positive. DaylightBias is not added, so the
    // text shows the standard offset.
    const LONG east = -tzi.Bias;
    const LONG minutes = east < 0 ? -east : east;
    char text[32];
    std::snprintf(text, sizeof text, "(UTC%c%02d:%02d) ", east < 0 ? '-' : '+',
                  static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text + zone;
}

TZoneRuleBook::TZoneRuleBook(std::string zoneinfoDir) : FDir(std::move(zoneinfoDir)) {}

// Reads the file when there is no timeline yet, after a reread request, or when the clock went
// back before the point the timeline was trimmed to. If the read fails, an earlier timeline and
// its fit stay in use.
TZoneRuleBook::Zone& TZoneRuleBook::Load(const std::string& name, sys_seconds now) {
    Zone& zone = FZones[name];
    if (!zone.timeline || zone.stale || now < zone.keptFrom) {
        if (std::optional<TZoneTimeline> timeline = ReadTimeline(FDir + "/" + name)) {
            zone.timeline = std::move(timeline);
            zone.keptFrom = sys_seconds::min();
            zone.fit.reset();
        }
        // Cleared even after a failed read, so a zone that kept its old timeline is not read again
        // on every call.
        zone.stale = false;
    }
    return zone;
}

const TFittedRules* TZoneRuleBook::RulesAt(const std::string& name, sys_seconds now) {
    Zone& zone = Load(name, now);
    if (!zone.timeline) {
        return nullptr;
    }
    // A fit serves from its own moment up to, but not including, refitAt; a clock set back before
    // that moment needs a new one.
    if (!zone.fit || now < zone.fit->from || now >= zone.fit->refitAt) {
        zone.fit = FitZoneRules(*zone.timeline, now);
        // Trimming only moves forward, and keptFrom records it so that Load knows when an earlier
        // time needs the whole file again.
        if (now > zone.keptFrom) {
            zone.timeline->KeepFrom(now);
            zone.keptFrom = now;
        }
    }
    return &*zone.fit;
}

bool TZoneRuleBook::Refresh(TTimeZoneList& zones, sys_seconds now) {
    if (!FReread && now >= FValidFrom && now < FValidUntil) {
        return false;
    }
    if (FReread) {
        for (auto& [name, zone] : FZones) {
            zone.stale = true;
        }
        FReread = false;
    }
    bool changed = false;
    // Starts as wide as possible and is narrowed by each readable zone to the span all fits share:
    // fits from 10:00 and 12:00, due on 5 and 3 June, leave 12:00 to 3 June. Unreadable zones do
    // not narrow it.
    FValidFrom = sys_seconds::min();
    FValidUntil = sys_seconds::max();
    for (const auto& entry : zones) {
        const TFittedRules* fit = RulesAt(entry->KeyName, now);
        if ((fit == nullptr) != entry->Unreadable) {
            entry->Unreadable = fit == nullptr;
            changed = true;
        }
        if (fit == nullptr) {
            continue;
        }
        if (entry->TZI != fit->tzi) {
            entry->TZI = fit->tzi;
            changed = true;
        }
        entry->DisplayName = ZoneDisplayName(entry->KeyName, fit->tzi);
        FValidFrom = std::max(FValidFrom, fit->from);
        FValidUntil = std::min(FValidUntil, fit->refitAt);
    }
    return changed;
}

bool TZoneRuleBook::RunUntil(TTimeZoneList& zones, sys_seconds now) {
    bool changed = false;
    // Each step refreshes at the moment the earliest fit falls due, which pushes FValidUntil
    // later, so the loop ends. A clock set back before FValidFrom, or a pending reread, goes
    // straight to the final refresh.
    while (!FReread && FValidFrom <= now && FValidUntil <= now) {
        changed |= Refresh(zones, FValidUntil);
    }
    // Refresh stands first so that it runs even when a step already changed something.
    return Refresh(zones, now) || changed;
}

}  // namespace vt
