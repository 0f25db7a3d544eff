#include "core/ZoneTables.h"

#include <sstream>

#include "core/AtomicFile.h"

namespace vt {

bool ForEachTableRow(const std::string& path,
                     const std::function<void(const std::vector<std::string>&)>& row) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return false;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        row(fields);
    }
    return true;
}

}  // namespace vt
