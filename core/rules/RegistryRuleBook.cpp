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

}  // namespace

std::optional<TTziValue> DynamicRulesForYear(TRegistry& registry, const std::string& zoneKey,
                                             int year) {
    const std::string path = std::string(kNtZonesKey) + "\\" + zoneKey + "\\Dynamic DST";
    const TRegistryKey table(registry, HKEY_LOCAL_MACHINE, path.c_str());
    if (!table) {
        return std::nullopt;
    }
    const std::optional<int> first = Year(registry, table, "FirstEntry");
    const std::optional<int> last = Year(registry, table, "LastEntry");
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return Value<kTziValueSize>(registry, table, std::to_string(std::clamp(year, *first, *last)));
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
        if (!zone.yearly) {
            continue;
        }
        const int year = ZoneYearAt(entry->TZI, now);
        if (year != zone.year) {
            const std::optional<TTziValue> rules =
                DynamicRulesForYear(*FRegistry, entry->KeyName, year);
            if (!rules) {
                zone.yearly = false;  // no rules by year: the zone keeps the rules it has
                continue;
            }
            zone.year = year;
            TIME_ZONE_INFORMATION tzi = entry->TZI;
            UnpackTziValue(rules->data(), tzi);
            if (entry->TZI != tzi) {
                entry->TZI = tzi;
                changed = true;
            }
        }
        FValidFrom = std::max(FValidFrom, NewYear(entry->TZI, zone.year));
        FValidUntil = std::min(FValidUntil, NewYear(entry->TZI, zone.year + 1));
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
