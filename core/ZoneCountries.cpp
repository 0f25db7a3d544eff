#include "core/ZoneCountries.h"

#include <sstream>
#include <vector>

#include "core/ZoneTables.h"

namespace vt {

std::map<std::string, std::string> ZoneCountries(const std::string& zoneinfoDir) {
    std::map<std::string, std::string> countryNames;
    ForEachTableRow(zoneinfoDir + "/iso3166.tab", [&](const std::vector<std::string>& fields) {
        if (fields.size() >= 2) {
            countryNames[fields[0]] = fields[1];
        }
    });
    std::map<std::string, std::string> zones;
    ForEachTableRow(zoneinfoDir + "/zone.tab", [&](const std::vector<std::string>& fields) {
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
