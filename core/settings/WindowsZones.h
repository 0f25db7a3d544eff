// CLDR's table of Windows' zone keys and the tz zones each stands for ("Tokyo Standard
// Time": Asia/Tokyo, Asia/Jayapura, Pacific/Palau…), carried by the core itself, so that
// a build without ICU (the Windows build) has it too.
#pragma once

#include <string_view>
#include <vector>

namespace vt {

// The tz zones the registry key stands for, its main zone first; none for a name that
// is no key of the table.
std::vector<std::string_view> TzZonesOfWindowsKey(std::string_view key);

// The registry key that stands for the tz zone; empty when the table has none.
std::string_view WindowsKeyOfTzZone(std::string_view zone);

}  // namespace vt
