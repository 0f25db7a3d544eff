#include "core/io/ProgramFolders.h"

namespace vt {

namespace {

std::string Normalized(std::string_view path, bool caseless) {
    std::string out(path);
    for (char& c : out) {
        if (caseless && c == '\\') {
            c = '/';
        } else if (caseless && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    return out;
}

}  // namespace

bool IsInsideAny(std::string_view dir, const std::vector<std::string>& folders, bool caseless) {
    const std::string path = Normalized(dir, caseless);
    for (const std::string& folder : folders) {
        const std::string root = Normalized(folder, caseless);
        if (root.empty()) {
            continue;  // an unset variable names no folder
        }
        if (path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                             (root.back() == '/' || path[root.size()] == '/'))) {
            return true;
        }
    }
    return false;
}

bool IsSystemProgramFolder(std::string_view dir) {
#ifdef _WIN32
    constexpr bool caseless = true;
#else
    constexpr bool caseless = false;
#endif
    return IsInsideAny(dir, SystemProgramFolders(), caseless);
}

}  // namespace vt
