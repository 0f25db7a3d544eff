// Replacing a file so that a reader, or the next start after a crash, finds either the
// old content or the new, never a file cut short.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt {

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`.
// On any failure the old file stays as it was and the temporary one is removed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Whether new files can be made in the directory `dir`.
bool IsWritableDirectory(const std::string& dir);

}  // namespace vt
