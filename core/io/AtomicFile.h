// Reading and replacing small files so that no file can hang, exhaust or crash the
// program, and a reader, or the next start after a crash, finds either the old content
// or the new, never a file cut short.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

enum class TWriteOutcome {
    kWritten,
    kFailed,          // nothing changed: the old file, if any, is as it was
    kWriteProtected,  // the file exists and may not be written: left untouched
};

// What a save does with a symlink at the path.
enum class TLinks {
    kFollow,   // the user's own file, which may live in their dotfiles: its target
    kReplace,  // a file of the program's own: the link itself, never what it points at
};

// Replaces the file at `path` with a temporary file written beside it, flushed to disk
// and renamed over it; the folder is flushed after. The new file keeps the old one's
// mode and, where permitted, owner and group; a new file gets what the umask leaves of
// 0666. A companion (`companionOf`, the file it goes with) is never more readable or
// writable than that file: a copy of a private file stays private. Temporaries that an
// earlier save left behind are removed. On failure errno tells why.
TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes,
                                  TLinks links = TLinks::kFollow,
                                  const std::string& companionOf = {});

// Whether a save may follow what stands at a path, as seen from this user.
enum class TFileStanding {
    kOwn,          // the user's file, a link the user made to their own file, or nothing
    kOthersFile,   // a link to a file another user owns
    kExposedLink,  // a link in a folder others may write in: anyone there could plant or
                   // swap it, so where it points says nothing of the user's intent
};
TFileStanding StandingOf(const std::string& path);

// Files the program reads are small; anything larger than this is not one of them.
inline constexpr std::size_t kMostFileBytes = std::size_t{16} * 1024 * 1024;

// The whole of a regular file, read without blocking, or nullopt when it cannot be
// read: missing, not a regular file (a folder, a FIFO, a device), or larger than
// `mostBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t mostBytes = kMostFileBytes);

// Whether a file stands at `path` that this user may not, or should not, replace: one
// without write permission or with no write bit at all (write-protected even for root),
// or something that is no regular file.
bool IsWriteProtected(const std::string& path);

// Whether anything (a file, a folder, a dangling link) stands at `path`.
bool PathExists(const std::string& path);

// Whether new files can be made in the directory `dir`.
bool IsWritableDirectory(const std::string& dir);

}  // namespace vt
