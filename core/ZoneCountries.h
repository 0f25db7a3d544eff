// The countries of the zone database's zones, for finding a zone by its country's name.
#pragma once

#include <map>
#include <string>

namespace vt {

// Zone name -> the names of the countries zone.tab gives it (from iso3166.tab), joined
// by ", ". Empty when the database has neither table.
std::map<std::string, std::string> ZoneCountries(const std::string& zoneinfoDir);

}  // namespace vt
