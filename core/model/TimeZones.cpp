#include "core/model/TimeZones.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/model/QorTools.h"
#include "core/model/TziValue.h"

namespace vt {

namespace {

constexpr DWORD kNameChars = 100;
constexpr DWORD kValueBytes = 100;

void ReadZoneValues(TRegistry& registry, HKEY zoneKey, TTimeZoneInfo& zone) {
    auto value = std::make_unique<BYTE[]>(kValueBytes);
    DWORD size = kValueBytes;
    if (registry.RegQueryValueExA(zoneKey, "Display", value.get(), &size) == ERROR_SUCCESS) {
        const auto* text = reinterpret_cast<const char*>(value.get());
        const std::size_t count = std::min<std::size_t>(size, kValueBytes);
        zone.DisplayName.assign(text, strnlen(text, count));
    }
    size = kValueBytes;
    // Zeroed anew, so a value shorter than 44 bytes leaves the rest of the rules zero
    // rather than bytes of the display name.
    std::fill_n(value.get(), kValueBytes, BYTE{0});
    if (registry.RegQueryValueExA(zoneKey, "TZI", value.get(), &size) == ERROR_SUCCESS) {
        UnpackTziValue(value.get(), zone.TZI);
    }
}

}  // namespace

bool GetTimeZones(TRegistry& registry, TTimeZoneList& zones) {
    const TRegistryKey database(registry, HKEY_LOCAL_MACHINE,
                                IsWinNT() ? kNtZonesKey : k9xZonesKey);
    if (!database) {
        return false;
    }
    try {
        char name[kNameChars];
        for (DWORD index = 0;; ++index) {
            DWORD nameChars = kNameChars;
            const LONG answer = registry.RegEnumKeyExA(database.get(), index, name, &nameChars);
            if (answer == ERROR_NO_MORE_ITEMS) {
                break;
            }
            if (answer != ERROR_SUCCESS) {
                continue;  // a name that cannot be delivered only skips its index
            }
            auto zone = std::make_unique<TTimeZoneInfo>();
            zone->KeyName.assign(name, strnlen(name, kNameChars));
            if (const TRegistryKey zoneKey(registry, database.get(), zone->KeyName.c_str());
                zoneKey) {
                ReadZoneValues(registry, zoneKey.get(), *zone);
            }
            zones.push_back(std::move(zone));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace vt
