// Which platform family the clock believes it runs on. The family decides where the
// zone database lives and how a zone clock converts UTC.
#pragma once

#include <optional>

#include "core/model/WinTypes.h"

namespace vt {

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// Fills in the version record. Every system this build runs on reports the NT family,
// unless a platform id has been injected.
bool GetVersionExA(OSVERSIONINFOA* info);

// Makes GetVersionExA report `platformId` (or the real family again for nullopt).
void InjectPlatformId(std::optional<DWORD> platformId);

bool IsWinNT();
bool IsWin9x();

}  // namespace vt
