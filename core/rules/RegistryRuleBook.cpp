#include "core/rules/RegistryRuleBook.h"

#include <algorithm>
#include <array>

#include "core/model/CivilTime.h"
#include "core/rules/TziValue.h"

namespace vt {

namespace {

using std::chrono::sys_seconds;

class OpenKey {
public:
    OpenKey(TRegistry& registry, HKEY parent, const std::string& name) : registry_(registry) {
        open_ = registry.RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS;
    }
    ~OpenKey() {
        if (open_) {
            registry_.RegCloseKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    explicit operator bool() const { return open_; }
    // A value of exactly `size` bytes, nullopt otherwise.
    template <std::size_t size>
    std::optional<std::array<BYTE, size>> Value(const std::string& name) const {
        std::array<BYTE, size> data{};
        DWORD bytes = size;
        if (registry_.RegQueryValueExA(key_, name.c_str(), data.data(), &bytes) != ERROR_SUCCESS ||
            bytes != size) {
            return std::nullopt;
        }
        return data;
    }
    std::optional<int> Number(const std::string& name) const {
        const auto data = Value<4>(name);
        if (!data) {
            return std::nullopt;
        }
        const DWORD value = DWORD{(*data)[0]} | DWORD{(*data)[1]} << 8 | DWORD{(*data)[2]} << 16 |
                            DWORD{(*data)[3]} << 24;
        return value <= 65535 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }

private:
    TRegistry& registry_;
    HKEY key_ = 0;
    bool open_ = false;
};

// The moment the zone's clocks enter `year`, in its standard time.
sys_seconds NewYear(const TIME_ZONE_INFORMATION& tzi, int year) {
    const std::chrono::local_seconds wall(std::chrono::days(DaysFromCivil(year, 1, 1)));
    return UtcTime(wall, -std::chrono::minutes(tzi.Bias));
}

}  // namespace

std::optional<TTziValue> DynamicRulesForYear(TRegistry& registry, const std::string& zoneKey,
                                             int year) {
    const OpenKey table(registry, HKEY_LOCAL_MACHINE,
                        std::string(kNtZonesKey) + "\\" + zoneKey + "\\Dynamic DST");
    if (!table) {
        return std::nullopt;
    }
    const std::optional<int> first = table.Number("FirstEntry");
    const std::optional<int> last = table.Number("LastEntry");
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return table.Value<kTziValueSize>(std::to_string(std::clamp(year, *first, *last)));
}

int ZoneYearAt(const TIME_ZONE_INFORMATION& tzi, sys_seconds now) {
    return YearOf(WallTime(now, -std::chrono::minutes(tzi.Bias)));
}

void TRegistryRuleBook::Reread() {
    zones_.clear();
    validFrom_ = sys_seconds::max();
    validUntil_ = sys_seconds::min();
}

const std::string& TRegistryRuleBook::Dir() const {
    static const std::string none;
    return none;
}

bool TRegistryRuleBook::Refresh(TTimeZoneList& zones, sys_seconds now) {
    if (now >= validFrom_ && now < validUntil_) {
        return false;
    }
    bool changed = false;
    validFrom_ = sys_seconds::min();
    validUntil_ = sys_seconds::max();
    for (const auto& entry : zones) {
        Zone& zone = zones_[entry->KeyName];
        if (!zone.yearly) {
            continue;
        }
        const int year = ZoneYearAt(entry->TZI, now);
        if (year != zone.year) {
            const std::optional<TTziValue> rules =
                DynamicRulesForYear(*registry_, entry->KeyName, year);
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
        validFrom_ = std::max(validFrom_, NewYear(entry->TZI, zone.year));
        validUntil_ = std::min(validUntil_, NewYear(entry->TZI, zone.year + 1));
    }
    return changed;
}

bool TRegistryRuleBook::RunUntil(TTimeZoneList& zones, sys_seconds now) {
    bool changed = false;
    while (validFrom_ <= now && validUntil_ <= now) {
        changed |= Refresh(zones, validUntil_);
    }
    return Refresh(zones, now) || changed;
}

}  // namespace vt
