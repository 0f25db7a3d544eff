// Finds the catalogue position of a zone saved by name in an earlier run, after the
// zone database has gained, lost or renamed zones.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "core/model/TimeZones.h"

namespace vt {

class TSavedZoneFinder {
public:
    // `zoneinfoDir` empty: names are matched as they stand.
    TSavedZoneFinder(const TTimeZoneList& zones, std::string zoneinfoDir);

    // The zone itself; else the zone that the installed database's links lead the
    // name to (tzdata's "backward" renames, such as Europe/Kiev to Europe/Kyiv); else
    // a listed zone that is the very same file; else, for a file written on the other
    // system, the zone of the name it has here (OtherSystemZoneName) found the same
    // way. nullopt when the name leads nowhere.
    std::optional<std::size_t> Find(const std::string& name);

private:
    std::optional<std::size_t> FindInDatabase(const std::string& name);
    std::optional<std::size_t> Listed(const std::string& name) const;
    std::optional<std::size_t> SameFile(const std::string& name) const;
    const std::map<std::string, std::string>& Links();

    const TTimeZoneList& FZones;
    std::string FDir;
    std::map<std::string, std::size_t> FPositions;
    std::optional<std::map<std::string, std::string>> FLinks;  // read on first need
};

}  // namespace vt
