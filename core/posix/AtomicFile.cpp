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
#include <random>

namespace vt {

namespace {

// A save's temporary is ".NAME.vtclock-save-" and mkstemp's six random letters: hidden,
// and of a form no file of the user's has, so that a later save can tell a leftover of
// its own from a user's "NAME.backup" or "NAME.old1" and from the program's side files.
constexpr char kTemporaryMark[] = ".vtclock-save-";
constexpr std::size_t kRandomLength = 6;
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
        if (!IsTemporaryOf(name, base)) {
            continue;
        }
        struct stat info {};
        std::string path = dir;
        path += '/';
        path += name;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime >= kStaleSeconds) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(listing);
}

// A new temporary beside the file. Unlike mkstemp's, its mode is what the umask leaves
// of 0666, as for any file the user's programs make.
int CreateTemporary(const std::string& prefix, std::string& name) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (std::size_t i = 0; i < kRandomLength; ++i) {
            name += kLetters[pick(entropy)];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The permission bits a companion of `file` may have at most: the file's own, and the
// owner's reading and writing, which the program needs to save it again.
mode_t CompanionCeiling(const std::string& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0) {
        return 07777;
    }
    return (info.st_mode & 0777) | S_IRUSR | S_IWUSR;
}

bool OthersMayWrite(const struct stat& folder) {
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

TFileStanding StandingOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return TFileStanding::kOwn;
    }
    const uid_t me = ::geteuid();
    // In a sticky folder only the link's owner may replace it: a link of the user's own
    // there stays as they made it.
    struct stat folder {};
    if (::stat(DirectoryOf(path).c_str(), &folder) != 0 ||
        (OthersMayWrite(folder) && !((folder.st_mode & S_ISVTX) != 0 && link.st_uid == me))) {
        return TFileStanding::kExposedLink;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && target.st_uid != me) {
        return TFileStanding::kOthersFile;
    }
    return TFileStanding::kOwn;
}

TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, TLinks links,
                                  const std::string& companionOf) {
    struct stat old {};
    const bool found = ::lstat(path.c_str(), &old) == 0;
    const bool isLink = found && S_ISLNK(old.st_mode);
    // A file of the program's own has its place taken by whatever stands there: a link,
    // or a FIFO or socket that would keep it from ever being saved.
    const bool replaceWhatStands =
        links == TLinks::kReplace && found && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode);
    // Never through a link someone else may have put there, or to another user's file.
    if (isLink && !replaceWhatStands && StandingOf(path) != TFileStanding::kOwn) {
        errno = EPERM;
        return TWriteOutcome::kWriteProtected;
    }
    const std::string file = replaceWhatStands ? path : FileToReplace(path);
    if (!replaceWhatStands && IsWriteProtected(file)) {
        errno = EACCES;
        return TWriteOutcome::kWriteProtected;
    }
    // What was replaced says nothing of the new file's mode or owner.
    const bool existed = !replaceWhatStands && ::stat(file.c_str(), &old) == 0;
    RemoveStaleTemporaries(file);
    const std::string dir = DirectoryOf(file);
    std::string temporary;
    const int fd = CreateTemporary(
        (dir == "/" ? "" : dir) + "/" + TemporaryPrefixOf(file.substr(file.rfind('/') + 1)),
        temporary);
    if (fd < 0) {
        return TWriteOutcome::kFailed;
    }
    // A replaced file keeps what its owner chose; a new one has the umask's mode.
    struct stat made {};
    ::fstat(fd, &made);
    mode_t mode = made.st_mode & 07777;
    if (existed) {
        mode = old.st_mode & 07777;
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group, at least
        }
    }
    ::fchmod(fd, mode & CompanionCeiling(companionOf));
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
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
