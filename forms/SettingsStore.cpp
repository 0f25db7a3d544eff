/*
 * Reads the saved clocks from the settings file and writes them back. Restore pairs each record
 * with its row in the zone list and leaves notes for a later Save: whether the file must stay
 * untouched, whether to back it up, and which records found no zone. Save on an object that has
 * not restored knows none of this and would drop those records from the file.
 */
#include "forms/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cstdio>
#include <optional>

#include "core/AtomicFile.h"
#include "core/SavedZoneFinder.h"
#include "core/SavedZoneNames.h"

namespace vt {

TSettingsStore::TSettingsStore(TSettingsPaths paths) : FPaths(std::move(paths)) {}

std::vector<TSettingsStore::TRestored> TSettingsStore::Restore(const TTimeZoneList& zones,
                                                               const std::string& zoneinfoDir) {
    const std::string path = FPaths.read.toStdString();
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        // No file at all is an ordinary first start. One that exists but cannot be read may still
        // hold clocks, so every later Save returns without writing.
        if (PathExists(path)) {
            FKeepFile = true;
            std::fprintf(stderr,
                         "vtclock: cannot read %s; no clocks restored, and it will not be "
                         "replaced\n",
                         path.c_str());
        }
        return {};
    }
    std::vector<TSavedClock> records = ReadSettings(*bytes);
    // If writing the parsed records does not give the same bytes, a save would alter more than the
    // clocks the user changed.
    FBackUpBeforeSave = WriteSettings(records) != *bytes;
    if (const std::optional<std::string> names = ReadWholeFile(path + kZoneNamesSuffix)) {
        ReadZoneNames(*names, *bytes, records);
    }
    TSavedZoneFinder finder(zones, zoneinfoDir);
    std::vector<TRestored> restored;
    for (TSavedClock& saved : records) {
        std::optional<std::size_t> index;
        // A name decides alone: if it is not found, the index is not tried, as that row may now be
        // another zone. Without a name, a list of 400 zones accepts 0 to 399.
        if (!saved.zoneName.empty()) {
            index = finder.Find(saved.zoneName);
        } else if (saved.zoneIndex >= 0 &&
                   static_cast<std::size_t>(saved.zoneIndex) < zones.size()) {
            index = static_cast<std::size_t>(saved.zoneIndex);
        }
        if (index) {
            restored.push_back({std::move(saved), *index});
            continue;
        }
        std::fprintf(stderr,
                     "vtclock: a saved clock's zone %s is not in the zone database; the "
                     "clock is kept in the settings file for when it is back\n",
                     saved.zoneName.empty() ? std::to_string(saved.zoneIndex).c_str()
                                            : saved.zoneName.c_str());
        // Moved only now, after the message has read the name.
        FUnrestored.push_back(std::move(saved));
    }
    return restored;
}

void TSettingsStore::Save(std::vector<TSavedClock> clocks) {
    if (FKeepFile) {
        return;
    }
    // Records without a zone go to the end: A, X, B with X unknown is saved as A, B, X. They are
    // copied, so the next save has them too.
    clocks.insert(clocks.end(), FUnrestored.begin(), FUnrestored.end());
    const std::string path = FPaths.write.toStdString();
    if (IsWriteProtected(path)) {
        std::fprintf(stderr, "vtclock: %s is write-protected; the clocks were not saved\n",
                     path.c_str());
        return;
    }
    const std::string bytes = WriteSettings(clocks);
    // The folder may not exist yet at the first save.
    QDir().mkpath(QFileInfo(FPaths.write).absolutePath());
    if (FBackUpBeforeSave && FPaths.read == FPaths.write) {
        if (const std::optional<std::string> old = ReadWholeFile(path)) {
            WriteFileAtomically(path + ".bak", *old);
        }
    }
    // The names first: they are only ever read beside the settings file they were
    // written for, so a save cut short between the two keeps the older file valid.
    // Failures are not reported; the files written before stay whole.
    WriteFileAtomically(path + kZoneNamesSuffix, WriteZoneNames(bytes, clocks));
    WriteFileAtomically(path, bytes);
}

}  // namespace vt
