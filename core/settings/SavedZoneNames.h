// "VtClock.cfg.zones", beside the settings file: the zone name of each of its records.
// The settings file stores catalogue positions, which move whenever the zone database
// gains or loses a zone; the names let a clock keep its zone. Readers that know nothing
// of this file read the settings file as always.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/TimeZones.h"
#include "core/settings/SettingsFile.h"

namespace vt {

inline constexpr char kZoneNamesSuffix[] = ".zones";

// Tells one catalogue (its zone names in order, so its positions) from another.
std::string CatalogueFingerprint(const TTimeZoneList& zones);

// The companion of the settings file written for `clocks` against the catalogue
// `catalogue`: for each record its index line, its alias and its zone name, so that
// each record finds its name on its own, even after the settings file was edited by
// hand or a save was cut short between the two files. A clock whose zone is
// `zoneUnsure` keeps that mark.
std::string WriteZoneNames(const std::vector<TSavedClock>& clocks, std::string_view catalogue);
// The companion's entries alone, to follow those of WriteZoneNames.
std::string ZoneNameEntries(std::span<const TSavedClock> clocks);

// Gives each record whose index line and alias stand in `companion` its zone name, the
// entries of equal records in order. A record left without a name whose positions come from another
// catalogue than `catalogue` is marked `zoneUnsure`. A companion of the first format
// names records only beside its own settings file.
void ReadZoneNames(std::string_view companion, std::string_view settingsBytes,
                   std::vector<TSavedClock>& clocks, std::string_view catalogue);

}  // namespace vt
