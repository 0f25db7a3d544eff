// Without ICU (the Windows build) no localized names are known: the search finds zones
// by their display names, their keys and the place table.
#include "core/search/LocalZoneNames.h"

namespace vt {

struct TLocalZoneNames::Impl {};

TLocalZoneNames::TLocalZoneNames(const std::string&) {}

TLocalZoneNames::~TLocalZoneNames() = default;

std::vector<std::string> TLocalZoneNames::ZoneNames(const std::string&,
                                                    std::chrono::sys_seconds) const {
    return {};
}

std::vector<std::string> TLocalZoneNames::Abbreviations(const std::string&,
                                                        std::chrono::sys_seconds) const {
    return {};
}

std::string TLocalZoneNames::CountryName(const std::string&) const {
    return {};
}

std::string TLocalZoneNames::CityOf(const std::string& zone) const {
    return CityInZoneName(zone);
}

}  // namespace vt
