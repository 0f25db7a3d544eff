// The system's program folders: an installed program's own folder is one of them (or
// below one), and they hold no user's files, even where the user could write there
// (as root, or as an administrator).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt {

// /usr, /bin and /sbin; on Windows the program files folders and the Windows folder,
// as the environment names them.
std::vector<std::string> SystemProgramFolders();

// Whether `dir` is one of `folders` or inside one. `caseless` compares as Windows
// does, where "\" and "/" are one separator too.
bool IsInsideAny(std::string_view dir, const std::vector<std::string>& folders, bool caseless);

// `dir` against this system's program folders.
bool IsSystemProgramFolder(std::string_view dir);

}  // namespace vt
