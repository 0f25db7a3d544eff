// Reading and replacing small files with the system's own calls. A save writes a
// temporary beside the file, flushes it, and puts it in place with ReplaceFileW, which
// keeps the old file's security and attributes (MoveFileExW for a new file).
#include "core/io/AtomicFile.h"
#include "core/windows/Win32.h"

#include <algorithm>
#include <cstdint>

namespace vt {

namespace {

constexpr wchar_t kTemporaryMark[] = L".vtclock-save-";
// A temporary older than this belongs to no save still under way.
constexpr std::uint64_t kStale100ns = 60ull * 10'000'000;

class Handle {
public:
    explicit Handle(HANDLE handle) : FHandle(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return FHandle; }
    bool Close() {
        const bool closed = !Valid() || CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE FHandle;
};

std::uint64_t Ticks(FILETIME time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::wstring DirectoryOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// Temporaries of this file that a save cut short left behind.
void RemoveStaleTemporaries(const std::wstring& file) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((file + kTemporaryMark + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            Ticks(now) - Ticks(found.ftLastWriteTime) > kStale100ns) {
            DeleteFileW((DirectoryOf(file) + L"\\" + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

// Links: symlinks need privileges on Windows and ReplaceFileW replaces the link itself,
// which is what a file of the program's own wants; the user's own file behaves alike.
// A new file's rights come from its folder's inheritable ones, which already give a
// companion its settings file's.
TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, TLinks,
                                  const std::string&) {
    if (IsWriteProtected(path)) {
        return TWriteOutcome::kWriteProtected;
    }
    const std::wstring file = win32::Wide(path);
    RemoveStaleTemporaries(file);
    const std::wstring temporary = file + kTemporaryMark + std::to_wstring(GetCurrentProcessId()) +
                                   L"-" + std::to_wstring(GetTickCount64());
    Handle out(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.Valid()) {
        return TWriteOutcome::kFailed;
    }
    const bool written = WriteAll(out.get(), bytes) && FlushFileBuffers(out.get());
    const bool closed = out.Close();
    const bool existed = PathExists(path);
    const bool placed =
        written && closed &&
        (existed ? ReplaceFileW(file.c_str(), temporary.c_str(), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                 : MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH));
    if (!placed) {
        DeleteFileW(temporary.c_str());
        return TWriteOutcome::kFailed;
    }
    return TWriteOutcome::kWritten;
}

// Links need privileges on Windows, and files are kept from other users by their rights.
TFileStanding StandingOf(const std::string&) {
    return TFileStanding::kOwn;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
    // A folder cannot be opened this way, and a pipe or device is not a disk file.
    Handle in(CreateFileW(win32::Wide(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!in.Valid() || GetFileType(in.get()) != FILE_TYPE_DISK || !GetFileSizeEx(in.get(), &size) ||
        size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > mostBytes) {
        return std::nullopt;
    }
    // Read to the end, up to the cap, in case the file grows meanwhile.
    std::string content(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > mostBytes) {
                return std::nullopt;
            }
            content.resize(std::min(content.size() * 2, mostBytes + 1));
        }
        DWORD got = 0;
        if (!ReadFile(in.get(), content.data() + filled,
                      static_cast<DWORD>(std::min<std::size_t>(content.size() - filled, 1u << 30)),
                      &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > mostBytes) {
        return std::nullopt;
    }
    content.resize(filled);
    return content;
}

bool IsWriteProtected(const std::string& path) {
    const std::wstring wide = win32::Wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;  // nothing there: a new file may be made
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return true;
    }
    Handle probe(CreateFileW(wide.c_str(), GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return !probe.Valid();
}

bool PathExists(const std::string& path) {
    return GetFileAttributesW(win32::Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsWritableDirectory(const std::string& dir) {
    const std::wstring probe = win32::Wide(dir) + L"\\" + kTemporaryMark + L"probe-" +
                               std::to_wstring(GetCurrentProcessId());
    Handle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

}  // namespace vt
