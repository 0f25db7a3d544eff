/*
 * Cuts a zone's name down to its readable last part.
 */
#include "core/search/ZoneCity.h"

#include <algorithm>

namespace vt {

std::string CityInZoneName(const std::string& zone) {
    // Without a slash, npos + 1 wraps to 0 and the whole name stays.
    std::string city = zone.substr(zone.find_last_of('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

}  // namespace vt
