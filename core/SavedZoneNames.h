// "VtClock.cfg.zones", beside the settings file: the zone name of each of its records,
// in file order. The settings file stores catalogue positions, which move whenever the
// zone database gains or loses a zone; the names let a clock keep its zone. Readers
// that know nothing of this file read the settings file as always.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SettingsFile.h"

namespace vt {

inline constexpr char kZoneNamesSuffix[] = ".zones";

// The companion of the settings file `settingsBytes` written for `clocks`. It names the
// settings file's exact bytes, so a settings file written without it (by an older
// version, or by hand) is never read with names that belong to other records.
std::string WriteZoneNames(std::string_view settingsBytes, const std::vector<TSavedClock>& clocks);

// Gives each record its zone name when `companion` belongs to `settingsBytes` and
// holds one name per record; otherwise leaves the records as they are.
void ReadZoneNames(std::string_view companion, std::string_view settingsBytes,
                   std::vector<TSavedClock>& clocks);

}  // namespace vt
