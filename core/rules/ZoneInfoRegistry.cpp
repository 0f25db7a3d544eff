/*
 * Answers registry calls from keys held in memory. Opening one of the two zones paths reads
 * zone.tab into a database key; opening a name under that key asks the rule book for the zone's
 * rules at the moment given to the constructor and packs them into a zone key. Enumeration and
 * value queries then copy from those keys without touching a file. A caller thus opens the
 * database, enumerates it, opens and queries zones by name, and closes each handle it was given.
 */
#include "core/rules/ZoneInfoRegistry.h"
#include "core/tzdb/ZoneFiles.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "core/model/TimeZones.h"
#include "core/tzdb/ZoneTables.h"

namespace vt {

namespace {

bool SameKeyPath(const char* a, const char* b) {
    // Registry paths compare without regard to case.
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        // The casts matter because tolower is undefined for a negative char.
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    // At least one text has ended here, so this is true only when both have; a path that is merely
    // a prefix of the other does not match.
    return *a == *b;
}

// zone.tab: tab-separated country code, coordinates, zone name, comment.
std::optional<std::vector<std::string>> ReadZoneNames(const std::string& dir) {
    // Seeded before the table is read, so a database key has at least one name, which
    // RegOpenKeyExA relies on to tell it from a zone key.
    std::vector<std::string> names{"UTC"};
    const bool read = ForEachTableRow(dir + "/zone.tab", [&](const std::vector<std::string>& row) {
        if (row.size() >= 3 && IsSafeZoneName(row[2])) {
            names.push_back(row[2]);
        }
    });
    if (!read) {
        return std::nullopt;
    }
    // The order serves twice: OpenZone finds names by binary search, and RegEnumKeyExA uses the
    // position as its index. Removing duplicates needs equal names side by side, so it must follow
    // the sort.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

TZoneInfoRegistry::TZoneInfoRegistry(std::string zoneinfoDir, std::chrono::sys_seconds now)
    : TZoneInfoRegistry(std::make_shared<TZoneRuleBook>(std::move(zoneinfoDir)), now) {}

TZoneInfoRegistry::TZoneInfoRegistry(std::shared_ptr<TZoneRuleBook> rules,
                                     std::chrono::sys_seconds now)
    : FRules(std::move(rules)), FNow(now) {}

HKEY TZoneInfoRegistry::Register(std::unique_ptr<Key> key) {
    // Handles count upwards and are not reused, so a closed handle does not come to mean a later
    // key.
    const HKEY handle = FNextHandle++;
    FOpen[handle] = std::move(key);
    return handle;
}

TZoneInfoRegistry::Key* TZoneInfoRegistry::Find(HKEY key) {
    const auto it = FOpen.find(key);
    return it == FOpen.end() ? nullptr : it->second.get();
}

LONG TZoneInfoRegistry::OpenDatabase(HKEY* result) {
    std::optional<std::vector<std::string>> names = ReadZoneNames(FRules->Dir());
    if (!names) {
        return ERROR_FILE_NOT_FOUND;
    }
    auto key = std::make_unique<Key>();
    key->zoneNames = std::move(*names);
    *result = Register(std::move(key));
    return ERROR_SUCCESS;
}

LONG TZoneInfoRegistry::OpenZone(const Key& database, const std::string& name, HKEY* result) {
    // Unlike the database path, a zone's name must match in case, since it also names the file to
    // read.
    if (!std::binary_search(database.zoneNames.begin(), database.zoneNames.end(), name)) {
        return ERROR_FILE_NOT_FOUND;
    }
    auto key = std::make_unique<Key>();
    // The fit belongs to the rule book, so what is needed from it is copied into the key here.
    if (const TFittedRules* fit = FRules->RulesAt(name, FNow)) {
        key->display = ZoneDisplayName(name, fit->tzi);
        key->tzi = PackTziValue(fit->tzi);
        // Inexact rules are still served; the zone is only noted.
        if (!fit->exact) {
            FInexact.push_back(name);
        }
    } else {
        // Listed all the same, so that the zones after it keep their positions; with
        // no rules its clock shows UTC.
        key->display = name + " (unreadable zone file)";
        FInexact.push_back(name);
    }
    *result = Register(std::move(key));
    return ERROR_SUCCESS;
}

LONG TZoneInfoRegistry::RegOpenKeyExA(HKEY parent, const char* subKey, DWORD /*options*/,
                                      DWORD /*access*/, HKEY* result) {
    if (subKey == nullptr || result == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (parent == HKEY_LOCAL_MACHINE) {
        return SameKeyPath(subKey, kNtZonesKey) || SameKeyPath(subKey, k9xZonesKey)
                   ? OpenDatabase(result)
                   : ERROR_FILE_NOT_FOUND;
    }
    const Key* database = Find(parent);
    // A zone key holds no names, so nothing can be opened beneath it.
    if (database == nullptr || database->zoneNames.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    return OpenZone(*database, subKey, result);
}

LONG TZoneInfoRegistry::RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) {
    const Key* database = Find(key);
    if (database == nullptr || name == nullptr || nameChars == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    // On a zone key the list is empty, so enumeration ends at index 0.
    if (index >= database->zoneNames.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    const std::string& zone = database->zoneNames[index];
    // The count includes the NUL on the way in but not on the way out: "UTC" needs room for 4 and
    // reports 3.
    if (zone.size() + 1 > *nameChars) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(name, zone.c_str(), zone.size() + 1);
    *nameChars = static_cast<DWORD>(zone.size());
    return ERROR_SUCCESS;
}

LONG TZoneInfoRegistry::RegQueryValueExA(HKEY key, const char* valueName, BYTE* data,
                                         DWORD* dataBytes) {
    const Key* zone = Find(key);
    if (zone == nullptr || valueName == nullptr || data == nullptr || dataBytes == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    const BYTE* value = nullptr;
    DWORD size = 0;
    // A database key has neither value and falls through to not found; an unreadable zone has the
    // text but no rules.
    if (std::strcmp(valueName, "Display") == 0 && !zone->display.empty()) {
        value = reinterpret_cast<const BYTE*>(zone->display.c_str());
        size = static_cast<DWORD>(zone->display.size() + 1);  // a text's count holds its NUL
    } else if (std::strcmp(valueName, "TZI") == 0 && zone->tzi) {
        value = zone->tzi->data();
        size = static_cast<DWORD>(zone->tzi->size());
    } else {
        return ERROR_FILE_NOT_FOUND;
    }
    // The needed size is handed back, so the caller can retry with a larger buffer.
    if (size > *dataBytes) {
        *dataBytes = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value, size);
    *dataBytes = size;
    return ERROR_SUCCESS;
}

LONG TZoneInfoRegistry::RegCloseKey(HKEY key) {
    // Erasing the entry also frees the key; closing the same handle again gives
    // ERROR_INVALID_HANDLE.
    return FOpen.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace vt
