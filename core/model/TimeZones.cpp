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
// Names are read in UTF-8: 100 characters, the terminator included, take up to four
// bytes each.
constexpr DWORD kDisplayBytes = 4 * kNameChars;
constexpr DWORD kKeyNameBytes = 4 * kNameChars;

// The UTF-16 units `utf8` takes, as the system counts a text's characters.
std::size_t Utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return units;
}

void ReadZoneValues(TRegistry& registry, HKEY zoneKey, TTimeZoneInfo& zone) {
    auto value = std::make_unique<BYTE[]>(kDisplayBytes);
    DWORD size = kDisplayBytes;
    if (registry.RegQueryValueExA(zoneKey, "Display", value.get(), &size) == ERROR_SUCCESS) {
        const auto* text = reinterpret_cast<const char*>(value.get());
        const std::string_view name(text, strnlen(text, std::min(size, kDisplayBytes)));
        // What a 100-character buffer holds with its terminator, in any script.
        if (Utf16Units(name) < kNameChars) {
            zone.DisplayName.assign(name);
        }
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
        char name[kKeyNameBytes];
        for (DWORD index = 0;; ++index) {
            DWORD nameBytes = kKeyNameBytes;
            const LONG answer = registry.RegEnumKeyExA(database.get(), index, name, &nameBytes);
            if (answer == ERROR_NO_MORE_ITEMS) {
                break;
            }
            const std::string_view keyName(name, strnlen(name, kKeyNameBytes));
            // A name is as long as its characters, in any script: what a 100-character
            // buffer holds with its terminator.
            if (answer != ERROR_SUCCESS || Utf16Units(keyName) >= kNameChars) {
                continue;  // a name that cannot be delivered only skips its index
            }
            auto zone = std::make_unique<TTimeZoneInfo>();
            zone->KeyName.assign(keyName);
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
