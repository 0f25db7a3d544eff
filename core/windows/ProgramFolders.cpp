/*
 * Gathers folder paths from four environment variables, in a fixed order and with duplicates kept.
 */
#include "core/io/ProgramFolders.h"
#include "core/windows/Win32.h"

namespace vt {

std::vector<std::string> SystemProgramFolders() {
    std::vector<std::string> folders;
    for (const wchar_t* name :
         {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432", L"SystemRoot"}) {
        wchar_t value[MAX_PATH];
        const DWORD chars = GetEnvironmentVariableW(name, value, MAX_PATH);
        // A value too long returns the size it needs, so the upper bound drops a buffer that was
        // not filled.
        if (chars > 0 && chars < MAX_PATH) {
            folders.push_back(win32::Utf8(std::wstring_view(value, chars)));
        }
    }
    return folders;
}

}  // namespace vt
