// The added clocks' file: read once at start, written shortly after every change and
// at close. It knows the file's rules (the companion of zone names, the backup, a file
// never to replace, records kept aside), not the window: the window turns what it
// restores into clocks.
#pragma once

#include <QtCore/QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/TimeZones.h"
#include "core/settings/SettingsFile.h"
#include "services/SettingsLocation.h"

namespace vt {

class TSettingsStore {
public:
    explicit TSettingsStore(TSettingsPaths paths);

    struct TRestored {
        TSavedClock saved;
        // Its position in the catalogue it was restored against; none when the catalogue
        // has no such zone under any name: the clock shows that, and keeps its record.
        std::optional<std::size_t> zone;
    };

    // The first `most` saved clocks, each found by the name the file's companion gives
    // it (positions move as the database gains or loses zones), else by position. The
    // records after them are kept aside, untouched, and written back at every save.
    std::vector<TRestored> Restore(const TTimeZoneList& zones, const std::string& zoneinfoDir,
                                   std::size_t most);
    // How many records the last restore kept aside past its limit.
    std::size_t KeptAside() const { return FKeptAside; }

    struct TSaveResult {
        bool saved = false;  // the file holds `clocks` now (also when it did already)
        QString reason;      // why not, for the user
        // The file is not what this store last read or wrote: another copy of the clock,
        // or the user, changed it. It was left as it is.
        bool changedElsewhere = false;
    };
    // Writes `clocks`, then the records kept aside, unless the file is not ours to
    // replace, or was changed by someone else since the restore or the last save.
    // Nothing is written when the file would not change.
    TSaveResult Save(const std::vector<TSavedClock>& clocks, const TTimeZoneList& zones);

    const QString& Path() const { return FPaths.write; }

private:
    TSettingsPaths FPaths;
    // The file read at start holds what the next save would not write back the same
    // (lines the reader could not use, another encoding): it is kept as ".bak" once.
    bool FBackUpBeforeSave = false;
    // The file exists but could not be read: it is never replaced.
    bool FKeepFile = false;
    // The records kept aside, as the two files write them: however many there are, a
    // running clock holds them as text.
    std::size_t FKeptAside = 0;
    std::string FKeptAsideSettings;
    std::string FKeptAsideNames;
    // What the files hold as far as this program knows, as digests: a save that would
    // write the same is spared. Until the restore, nothing is known of the file.
    std::optional<std::size_t> FWritten;
    std::size_t FNamesWritten = 0;
};

}  // namespace vt
