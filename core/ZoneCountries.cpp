#include "ZoneCountries.h"

#include <sstream>
#include <vector>

#include "AtomicFile.h"

namespace vt {

namespace {

// Tab-separated rows, comments and blank lines left out.
template <typename Row>
void ForEachRow(const std::string& path, Row row) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return;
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
}

}  // namespace

std::map<std::string, std::string> ZoneCountries(const std::string& zoneinfoDir) {
    std::map<std::string, std::string> countryNames;
    ForEachRow(zoneinfoDir + "/iso3166.tab", [&](const std::vector<std::string>& fields) {
        if (fields.size() >= 2) {
            countryNames[fields[0]] = fields[1];
        }
    });
    std::map<std::string, std::string> zones;
    ForEachRow(zoneinfoDir + "/zone.tab", [&](const std::vector<std::string>& fields) {
        if (fields.size() < 3) {
            return;
        }
        std::string& names = zones[fields[2]];
        std::istringstream codes(fields[0]);
        for (std::string code; std::getline(codes, code, ',');) {
            const auto name = countryNames.find(code);
            if (name != countryNames.end()) {
                names += (names.empty() ? "" : ", ") + name->second;
            }
        }
    });
    return zones;
}

}  // namespace vt
