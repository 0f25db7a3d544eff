// The registry calls are the system's own (advapi32), read-only.
#include <memory>

#include "core/model/Registry.h"
#include "core/windows/Win32.h"

namespace {
// The system's handle of the predefined key, sign-extended on 64-bit Windows as the
// core's constant of the same name is not; the macro then gives way to that constant.
const ::HKEY kSystemLocalMachine = HKEY_LOCAL_MACHINE;
}  // namespace
#undef HKEY_LOCAL_MACHINE

namespace vt {

namespace {

::HKEY SystemKey(HKEY key) {
    return key == HKEY_LOCAL_MACHINE ? kSystemLocalMachine : reinterpret_cast<::HKEY>(key);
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

}  // namespace vt
