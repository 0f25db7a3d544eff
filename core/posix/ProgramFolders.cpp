/*
 * Returns a fixed list of absolute paths, without checking they exist.
 */
#include "core/io/ProgramFolders.h"

namespace vt {

std::vector<std::string> SystemProgramFolders() {
    return {"/usr", "/bin", "/sbin"};
}

}  // namespace vt
