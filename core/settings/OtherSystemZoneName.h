// A saved zone's name as the other system calls it, so that a settings file moves
// between Windows and Linux: a registry key's tz zone ("W. Europe Standard Time" is
// "Europe/Berlin", the key's main zone in CLDR's table) and a tz zone's registry key.
// Through ICU's copy of that table where ICU is built in; elsewhere (the Windows build
// here, which has no ICU) through the core's own (core/settings/WindowsZones.h).
#pragma once

#include <string>

namespace vt {

// The other system's name of `name`; empty where it is neither a registry key nor a tz
// zone name that the table knows.
std::string OtherSystemZoneName(const std::string& name);

}  // namespace vt
