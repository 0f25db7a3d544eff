// The four read-only registry calls the zone catalogue is read through. On Windows
// they are the system's; elsewhere any store with the same layout can answer them.
#pragma once

#include <cstdint>
#include <memory>

#include "core/model/WinTypes.h"

namespace vt {

using HKEY = std::uintptr_t;

inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr DWORD KEY_READ = 0x20019;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;

class TRegistry {
public:
    virtual ~TRegistry() = default;

    virtual LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access,
                               HKEY* result) = 0;
    // `nameChars` holds the buffer's size in characters, the terminator included; on
    // success it is set to the name's length without the terminator.
    virtual LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) = 0;
    // `dataBytes` holds the buffer's size; on success, the count of bytes delivered.
    virtual LONG RegQueryValueExA(HKEY key, const char* valueName, BYTE* data,
                                  DWORD* dataBytes) = 0;
    virtual LONG RegCloseKey(HKEY key) = 0;
};

// A key opened for reading, closed when it goes out of scope.
class TRegistryKey {
public:
    TRegistryKey(TRegistry& registry, HKEY parent, const char* name) : FRegistry(registry) {
        FOpen = registry.RegOpenKeyExA(parent, name, 0, KEY_READ, &FKey) == ERROR_SUCCESS;
    }
    ~TRegistryKey() {
        if (FOpen) {
            FRegistry.RegCloseKey(FKey);
        }
    }
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;

    explicit operator bool() const { return FOpen; }
    HKEY get() const { return FKey; }

private:
    TRegistry& FRegistry;
    HKEY FKey = 0;
    bool FOpen = false;
};

// The catalogue's source on this system, for the current moment: the registry itself
// on Windows (core/windows), the tz database in the registry's layout elsewhere
// (core/posix).
std::unique_ptr<TRegistry> SystemZoneRegistry();

}  // namespace vt
