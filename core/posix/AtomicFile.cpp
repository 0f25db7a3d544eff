#include "core/io/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vt {

namespace {

// A save's temporary is ".NAME.vtclock-save-" and mkstemp's six random letters: hidden,
// and of a form no file of the user's has, so that a later save can tell a leftover of
// its own from a user's "NAME.backup" or "NAME.old1" and from the program's side files.
constexpr char kTemporaryMark[] = ".vtclock-save-";
constexpr char kRandomPattern[] = "XXXXXX";
constexpr std::size_t kRandomLength = sizeof kRandomPattern - 1;
// A temporary older than this belongs to no save still under way.
constexpr time_t kStaleSeconds = 60;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: the target of a symlink, else the path itself.
std::string FileToReplace(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return path;
}

std::string TemporaryPrefixOf(const std::string& base) {
    return "." + base + kTemporaryMark;
}

bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::string prefix = TemporaryPrefixOf(base);
    if (name.size() != prefix.size() + kRandomLength ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
}

// Temporaries of this file that a save killed part way left behind.
void RemoveStaleTemporaries(const std::string& file) {
    const std::string dir = DirectoryOf(file);
    const std::string base = file.substr(file.rfind('/') + 1);
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) {
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info {};
        const std::string path = dir + "/" + name;
        if (IsTemporaryOf(name, base) && ::lstat(path.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime >= kStaleSeconds) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(listing);
}

void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, TLinks links) {
    struct stat old {};
    const bool isLink = ::lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode);
    const bool replaceLink = isLink && links == TLinks::kReplace;
    const std::string file = replaceLink ? path : FileToReplace(path);
    if (!replaceLink && IsWriteProtected(file)) {
        errno = EACCES;
        return TWriteOutcome::kWriteProtected;
    }
    // A replaced link says nothing of the new file's mode or owner.
    const bool existed = !replaceLink && ::stat(file.c_str(), &old) == 0;
    RemoveStaleTemporaries(file);
    const std::string dir = DirectoryOf(file);
    const std::string pattern = (dir == "/" ? "" : dir) + "/" +
                                TemporaryPrefixOf(file.substr(file.rfind('/') + 1)) +
                                kRandomPattern;
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return TWriteOutcome::kFailed;
    }
    // mkstemp makes the file private; a new settings file is as readable as any other,
    // a replaced one keeps what its owner chose.
    if (existed) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group, at least
        }
    } else {
        ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.data(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.data());
        errno = error;
        return TWriteOutcome::kFailed;
    }
    SyncDirectory(dir);
    return TWriteOutcome::kWritten;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
    // Not blocking: a FIFO would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= mostBytes) {
        // One read for the whole file as it stands; a loop for one that grows meanwhile,
        // up to the cap.
        std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t filled = 0;
        bool failed = false;
        for (;;) {
            if (filled == content.size()) {
                if (content.size() > mostBytes) {
                    failed = true;
                    break;
                }
                content.resize(std::min(content.size() * 2, mostBytes + 1));
            }
            const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (!failed && filled <= mostBytes) {
            content.resize(filled);
            bytes = std::move(content);
        }
    }
    ::close(fd);
    return bytes;
}

bool IsWriteProtected(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;  // nothing there (or a dangling link): a new file may be made
    }
    return !S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.c_str(), W_OK) != 0;
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsWritableDirectory(const std::string& dir) {
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace vt
