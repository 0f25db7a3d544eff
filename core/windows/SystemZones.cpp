// The system's zone database is the registry: the registry calls are the system's own
// (advapi32), read-only, and each zone's rules follow the year.
#include <memory>

#include "core/model/Registry.h"
#include "core/rules/RegistryRuleBook.h"
#include "core/rules/ZoneCatalogue.h"
#include "core/windows/Win32.h"

// The core's constant of this name from here on: the system's handle of the key is
// sign-extended on 64-bit Windows, the core's is not.
#undef HKEY_LOCAL_MACHINE

namespace vt {

namespace {

::HKEY SystemKey(HKEY key) {
    return key == HKEY_LOCAL_MACHINE ? kWin32LocalMachine : reinterpret_cast<::HKEY>(key);
}

class TSystemRegistry final : public TRegistry {
public:
    LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access,
                       HKEY* result) override {
        ::HKEY opened = nullptr;
        const LONG status = ::RegOpenKeyExA(SystemKey(parent), subKey, options, access, &opened);
        if (status == ERROR_SUCCESS) {
            *result = reinterpret_cast<HKEY>(opened);
        }
        return status;
    }

    LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) override {
        ::DWORD chars = *nameChars;
        const LONG status = ::RegEnumKeyExA(SystemKey(key), index, name, &chars, nullptr, nullptr,
                                            nullptr, nullptr);
        *nameChars = chars;
        return status;
    }

    LONG RegQueryValueExA(HKEY key, const char* valueName, BYTE* data, DWORD* dataBytes) override {
        ::DWORD bytes = *dataBytes;
        const LONG status =
            ::RegQueryValueExA(SystemKey(key), valueName, nullptr, nullptr, data, &bytes);
        *dataBytes = bytes;
        return status;
    }

    LONG RegCloseKey(HKEY key) override { return ::RegCloseKey(SystemKey(key)); }
};

}  // namespace

std::unique_ptr<TRegistry> SystemZoneRegistry() {
    return std::make_unique<TSystemRegistry>();
}

TZoneCatalogue ReadSystemZoneCatalogue(std::chrono::sys_seconds now) {
    TZoneCatalogue catalogue;
    catalogue.readAt = std::filesystem::file_time_type::clock::now();
    const std::shared_ptr<TRegistry> registry = SystemZoneRegistry();
    catalogue.read = GetTimeZones(*registry, catalogue.zones);
    catalogue.rules = std::make_shared<TRegistryRuleBook>(registry);
    catalogue.rules->Refresh(catalogue.zones, now);
    return catalogue;
}

}  // namespace vt
