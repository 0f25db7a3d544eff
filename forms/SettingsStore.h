// The added clocks' file: read once at start, written at close. It knows the file's
// rules (the companion of zone names, the backup, a file never to replace), not the
// window: the window turns what it restores into clocks.
#pragma once

#include <QtCore/QString>
#include <cstddef>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "core/TimeZones.h"
#include "forms/SettingsLocation.h"

namespace vt {

class TSettingsStore {
public:
    explicit TSettingsStore(TSettingsPaths paths);

    struct TRestored {
        TSavedClock saved;
        std::size_t zone;  // its position in the catalogue it was restored against
    };

    // The saved clocks whose zone the catalogue has, found by name where the file's
    // companion names it (positions move as the database gains or loses zones), else by
    // position. Clocks whose zone is gone are kept aside and written back at every save.
    std::vector<TRestored> Restore(const TTimeZoneList& zones, const std::string& zoneinfoDir);

    // Writes `clocks`, then those kept aside, unless the file is not ours to replace.
    void Save(std::vector<TSavedClock> clocks);

    const QString& Path() const { return FPaths.write; }

private:
    TSettingsPaths FPaths;
    // The file read at start holds what the next save would not write back the same
    // (lines the reader could not use, another encoding): it is kept as ".bak" first.
    bool FBackUpBeforeSave = false;
    // The file exists but could not be read: it is never replaced.
    bool FKeepFile = false;
    std::vector<TSavedClock> FUnrestored;
};

}  // namespace vt
