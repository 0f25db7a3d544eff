#include "core/rules/RegistryRuleBook.h"

#include <algorithm>
#include <array>

#include "core/model/CivilTime.h"
#include "core/model/TziValue.h"

namespace vt {

namespace {

using std::chrono::sys_seconds;

// A value of exactly `size` bytes, nullopt otherwise.
template <std::size_t size>
std::optional<std::array<BYTE, size>> Value(TRegistry& registry, const TRegistryKey& key,
                                            const std::string& name) {
    std::array<BYTE, size> data{};
    DWORD bytes = size;
    if (registry.RegQueryValueExA(key.get(), name.c_str(), data.data(), &bytes) != ERROR_SUCCESS ||
        bytes != size) {
        return std::nullopt;
    }
    return data;
}

// A DWORD value that can name a year.
std::optional<int> Year(TRegistry& registry, const TRegistryKey& key, const std::string& name) {
    const auto data = Value<4>(registry, key, name);
    if (!data) {
        return std::nullopt;
    }
    const DWORD value = DWORD{(*data)[0]} | DWORD{(*data)[1]} << 8 | DWORD{(*data)[2]} << 16 |
                        DWORD{(*data)[3]} << 24;
    return value <= 65535 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

// The moment the zone's clocks enter `year`, in its standard time.
sys_seconds NewYear(const TIME_ZONE_INFORMATION& tzi, int year) {
    const std::chrono::local_seconds wall(std::chrono::days(DaysFromCivil(year, 1, 1)));
    return UtcTime(wall, -std::chrono::minutes(tzi.Bias));
}

// What a zone's "Dynamic DST" key says of a year: whether the zone has a table of
// yearly rules at all, and the year's rules where its entry can be read.
struct TYearEntry {
    bool table = false;
    std::optional<TTziValue> rules;
};

TYearEntry ReadYearEntry(TRegistry& registry, const std::string& zoneKey, int year) {
    const std::string path = std::string(kNtZonesKey) + "\\" + zoneKey + "\\Dynamic DST";
    const TRegistryKey table(registry, HKEY_LOCAL_MACHINE, path.c_str());
    if (!table) {
        return {};
    }
    const std::optional<int> first = Year(registry, table, "FirstEntry");
    const std::optional<int> last = Year(registry, table, "LastEntry");
    // Ends that cannot be trusted cost only the years beyond them: a year with an entry
    // of its own still has it.
    const bool ends = first && last && *first <= *last;
    const int entry = ends ? std::clamp(year, *first, *last) : year;
    return {true, Value<kTziValueSize>(registry, table, std::to_string(entry))};
}

}  // namespace

std::optional<TTziValue> DynamicRulesForYear(TRegistry& registry, const std::string& zoneKey,
                                             int year) {
    return ReadYearEntry(registry, zoneKey, year).rules;
}

int ZoneYearAt(const TIME_ZONE_INFORMATION& tzi, sys_seconds now) {
    return YearOf(WallTime(now, -std::chrono::minutes(tzi.Bias)));
}

void TRegistryRuleBook::Reread() {
    FZones.clear();
    FValidFrom = sys_seconds::max();
    FValidUntil = sys_seconds::min();
}

const std::string& TRegistryRuleBook::Dir() const {
    static const std::string none;
    return none;
}

bool TRegistryRuleBook::Refresh(TTimeZoneList& zones, sys_seconds now) {
    if (now >= FValidFrom && now < FValidUntil) {
        return false;
    }
    bool changed = false;
    FValidFrom = sys_seconds::min();
    FValidUntil = sys_seconds::max();
    for (const auto& entry : zones) {
        Zone& zone = FZones[entry->KeyName];
        if (!zone.own) {
            zone.own = entry->TZI;
        }
        if (!zone.yearly) {
            continue;
        }
        // The year is decided by the rules the catalogue gave the zone, never by the
        // year's own: where those move the zone west across its new year (Volgograd,
        // 2019 to 2020), the moment would fall in one year by the old rules and in the
        // other by the new, and the rules would flip at every refresh.
        const int year = ZoneYearAt(*zone.own, now);
        if (year != zone.year) {
            const TYearEntry found = ReadYearEntry(*FRegistry, entry->KeyName, year);
            if (!found.table) {
                zone.yearly = false;  // no rules by year: the zone keeps the rules it has
                continue;
            }
            zone.year = year;
            // A year whose entry cannot be read has the zone's own rules; the next year
            // reads its entry again.
            TIME_ZONE_INFORMATION tzi = *zone.own;
            if (found.rules) {
                UnpackTziValue(found.rules->data(), tzi);
            }
            if (entry->TZI != tzi) {
                entry->TZI = tzi;
                changed = true;
            }
        }
        FValidFrom = std::max(FValidFrom, NewYear(*zone.own, zone.year));
        FValidUntil = std::min(FValidUntil, NewYear(*zone.own, zone.year + 1));
    }
    return changed;
}

bool TRegistryRuleBook::RunUntil(TTimeZoneList& zones, sys_seconds now) {
    bool changed = false;
    while (FValidFrom <= now && FValidUntil <= now) {
        changed |= Refresh(zones, FValidUntil);
    }
    return Refresh(zones, now) || changed;
}

}  // namespace vt
