// The Windows API for the platform files of the core, without the macros that would
// clash with the core's own names. Included after the core's headers.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

// The system's handle of the predefined key, named at global scope: within the core's
// namespace the macro's cast would take the core's own HKEY.
inline const ::HKEY kWin32LocalMachine = HKEY_LOCAL_MACHINE;

namespace vt::win32 {

// UTF-8 to UTF-16, as the system's wide calls take text; and back.
inline std::wstring Wide(std::string_view utf8) {
    const int chars =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(chars > 0 ? chars : 0), L'\0');
    if (chars > 0) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            chars);
    }
    return wide;
}

inline std::string Utf8(std::wstring_view wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                            bytes, nullptr, nullptr);
    }
    return utf8;
}

}  // namespace vt::win32
