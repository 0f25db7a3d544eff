/*
 * Answers which platform family is in force. IsWinNT and IsWin9x query GetVersionExA afresh
 * through PlatformId on each call, so an injected id takes effect at the next question.
 */
#include "core/model/QorTools.h"

#include <cstring>

namespace vt {

namespace {
// Empty means the NT family is reported; the value is shared by the whole process.
std::optional<DWORD> injectedPlatformId;

DWORD PlatformId() {
    OSVERSIONINFOA info;
    std::memset(&info, 0, sizeof info);
    // GetVersionExA refuses a record whose size field does not match.
    info.dwOSVersionInfoSize = sizeof info;
    GetVersionExA(&info);  // the answer is not examined: a failed query reads as id 0
    return info.dwPlatformId;
}
}  // namespace

bool GetVersionExA(OSVERSIONINFOA* info) {
    if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
        return false;
    }
    info->dwPlatformId = injectedPlatformId.value_or(VER_PLATFORM_WIN32_NT);
    return true;
}

void InjectPlatformId(std::optional<DWORD> platformId) {
    injectedPlatformId = platformId;
}

bool IsWinNT() {
    return PlatformId() == VER_PLATFORM_WIN32_NT;
}
bool IsWin9x() {
    return PlatformId() == VER_PLATFORM_WIN32_WINDOWS;
}

}  // namespace vt
