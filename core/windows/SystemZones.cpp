// The system's zone database is the registry: the registry calls are the system's own
// (advapi32), read-only, and each zone's rules follow the year.
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>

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

// Delivers `utf8` and its terminator into a caller's buffer of `*size` units, as the
// system's calls do: the count without the terminator (names) or with it (values) on
// success, the count needed and ERROR_MORE_DATA where the buffer is too small.
template <typename Unit>
LONG Deliver(const std::string& utf8, Unit* buffer, DWORD* size, bool countTerminator) {
    const auto needed = static_cast<DWORD>(utf8.size() + 1);
    if (buffer == nullptr || *size < needed) {
        *size = needed;
        return buffer == nullptr ? ERROR_SUCCESS : ERROR_MORE_DATA;
    }
    std::memcpy(buffer, utf8.c_str(), needed);
    *size = countTerminator ? needed : needed - 1;
    return ERROR_SUCCESS;
}

// The registry through its wide calls, so that names in any script arrive whole; the
// core sees every name and text value as UTF-8, binary values as they are.
class TSystemRegistry final : public TRegistry {
public:
    LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access,
                       HKEY* result) override {
        ::HKEY opened = nullptr;
        const LONG status = ::RegOpenKeyExW(SystemKey(parent), win32::Wide(subKey).c_str(), options,
                                            access, &opened);
        if (status == ERROR_SUCCESS) {
            *result = reinterpret_cast<HKEY>(opened);
        }
        return status;
    }

    LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) override {
        wchar_t wide[256];  // a key's name has at most 255 characters
        ::DWORD chars = static_cast<::DWORD>(std::size(wide));
        const LONG status = ::RegEnumKeyExW(SystemKey(key), index, wide, &chars, nullptr, nullptr,
                                            nullptr, nullptr);
        if (status != ERROR_SUCCESS) {
            return status;
        }
        return Deliver(win32::Utf8(std::wstring_view(wide, chars)), name, nameChars, false);
    }

    LONG RegQueryValueExA(HKEY key, const char* valueName, BYTE* data, DWORD* dataBytes) override {
        const std::wstring name = win32::Wide(valueName);
        ::DWORD type = 0;
        ::DWORD bytes = 0;
        LONG status =
            ::RegQueryValueExW(SystemKey(key), name.c_str(), nullptr, &type, nullptr, &bytes);
        if (status != ERROR_SUCCESS) {
            return status;
        }
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            bytes = *dataBytes;
            status =
                ::RegQueryValueExW(SystemKey(key), name.c_str(), nullptr, nullptr, data, &bytes);
            *dataBytes = bytes;
            return status;
        }
        // Text: read whole in UTF-16 (grown while a writer lengthens it meanwhile), then
        // delivered as UTF-8.
        std::wstring text;
        do {
            text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
            bytes = static_cast<::DWORD>(text.size() * sizeof(wchar_t));
            status = ::RegQueryValueExW(SystemKey(key), name.c_str(), nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(text.data()), &bytes);
        } while (status == ERROR_MORE_DATA);
        if (status != ERROR_SUCCESS) {
            return status;
        }
        text.resize(bytes / sizeof(wchar_t));
        text.resize(std::wcslen(text.c_str()));  // up to the terminator, if it has one
        return Deliver(win32::Utf8(text), reinterpret_cast<char*>(data), dataBytes, true);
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
