// A zone's name read as the place it is named after.
#pragma once

#include <string>

namespace vt {

// The last part of a zone's name, its underscores spaces: "America/Argentina/Buenos_Aires"
// is "Buenos Aires", "UTC" stays "UTC".
std::string CityInZoneName(const std::string& zone);

}  // namespace vt
