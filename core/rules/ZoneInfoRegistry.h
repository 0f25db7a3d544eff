// The system's tz database (/usr/share/zoneinfo) presented as the registry's zone
// database: one sub-key per zone of zone.tab plus "UTC", ascending by name, each with
// a "Display" text such as "(UTC+01:00) Europe/Berlin" and a "TZI" value whose rules
// match tzdata for the year after `now`.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Registry.h"
#include "core/model/TziValue.h"
#include "core/rules/ZoneRuleBook.h"

namespace vt {

class TZoneInfoRegistry final : public TRegistry {
public:
    TZoneInfoRegistry(std::string zoneinfoDir, std::chrono::sys_seconds now);
    // Rules from `rules`, which keeps them for later refreshes.
    TZoneInfoRegistry(std::shared_ptr<TZoneRuleBook> rules, std::chrono::sys_seconds now);

    LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access,
                       HKEY* result) override;
    LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) override;
    LONG RegQueryValueExA(HKEY key, const char* valueName, BYTE* data, DWORD* dataBytes) override;
    LONG RegCloseKey(HKEY key) override;

    // Zones whose rules could not be made to match tzdata over the whole year, or
    // whose file could not be read: filled as their sub-keys are opened.
    const std::vector<std::string>& InexactZones() const { return FInexact; }

private:
    struct Key {
        std::vector<std::string> zoneNames;  // the database key
        std::string display;                 // a zone key
        std::optional<TTziValue> tzi;
    };

    LONG OpenDatabase(HKEY* result);
    LONG OpenZone(const Key& database, const std::string& name, HKEY* result);
    HKEY Register(std::unique_ptr<Key> key);
    Key* Find(HKEY key);

    std::shared_ptr<TZoneRuleBook> FRules;
    std::chrono::sys_seconds FNow;
    std::map<HKEY, std::unique_ptr<Key>> FOpen;
    HKEY FNextHandle = 1;
    std::vector<std::string> FInexact;
};

}  // namespace vt
