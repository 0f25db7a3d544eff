#include "services/SettingsStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

#include "core/io/AtomicFile.h"
#include "core/settings/SavedZoneFinder.h"
#include "core/settings/SavedZoneNames.h"

namespace vt {

namespace {

std::size_t Digest(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

// What stands at `path` as a digest: no file and an empty one are alike to the reader.
std::size_t DigestOfFile(const std::string& path) {
    return Digest(ReadWholeFile(path).value_or(std::string()));
}

QString Tr(const char* text) {
    return QCoreApplication::translate("vt::TSettingsStore", text);
}

// Why a file that stands there may not be replaced: the system's own words when the
// whole file system is read-only, which no change of the file's permissions mends.
QString WriteProtectedReason(const std::string& path) {
    if (QStorageInfo(QFileInfo(QString::fromStdString(path)).absolutePath()).isReadOnly()) {
        return QString::fromLocal8Bit(std::strerror(EROFS));
    }
    return Tr(QT_TRANSLATE_NOOP("vt::TSettingsStore", "The file is write-protected."));
}

// Why a save must not follow what stands at `path`, for the user; empty when it may.
QString RefusalOf(const std::string& path) {
    switch (StandingOf(path)) {
        case TFileStanding::kOthersFile:
            return Tr(QT_TRANSLATE_NOOP("vt::TSettingsStore",
                                        "The file is a link to a file of another user, so it "
                                        "is neither read nor replaced."));
        case TFileStanding::kExposedLink:
            return Tr(QT_TRANSLATE_NOOP("vt::TSettingsStore",
                                        "The file is a link in a folder that other users may "
                                        "change, so it is neither read nor replaced."));
        case TFileStanding::kOwn:
            break;
    }
    return {};
}

}  // namespace

TSettingsStore::TSettingsStore(TSettingsPaths paths) : FPaths(std::move(paths)) {}

std::vector<TSettingsStore::TRestored> TSettingsStore::Restore(const TTimeZoneList& zones,
                                                               const std::string& zoneinfoDir,
                                                               std::size_t most) {
    const std::string path = FPaths.read.toStdString();
    if (const QString refusal = RefusalOf(path); !refusal.isEmpty()) {
        std::fprintf(stderr, "vtclock: %s: %s\n", path.c_str(), qPrintable(refusal));
        return {};
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        FWritten = DigestOfFile(FPaths.write.toStdString());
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
    FBackUpBeforeSave = WriteSettings(records) != *bytes;
    const std::optional<std::string> names = ReadWholeFile(path + kZoneNamesSuffix);
    if (names) {
        ReadZoneNames(*names, *bytes, records, CatalogueFingerprint(zones));
    }
    if (FPaths.read == FPaths.write) {
        FWritten = Digest(*bytes);
        FNamesWritten = Digest(names.value_or(std::string()));
    } else {
        FWritten = DigestOfFile(FPaths.write.toStdString());
    }
    if (records.size() > most) {
        const std::span<TSavedClock> kept(records.begin() + static_cast<long>(most), records.end());
        // Each save vouches that the file's positions count in the catalogue of the day:
        // a kept record whose position counts in this one is kept by its zone's name from
        // now on, so that it keeps its zone through the next update of the database.
        for (TSavedClock& record : kept) {
            if (record.zoneName.empty() && !record.zoneUnsure && record.indexText.empty() &&
                record.zoneIndex >= 0 &&
                static_cast<std::size_t>(record.zoneIndex) < zones.size()) {
                record.zoneName = zones[static_cast<std::size_t>(record.zoneIndex)]->KeyName;
            }
        }
        FKeptAside = kept.size();
        FKeptAsideSettings = WriteSettings(kept);
        FKeptAsideNames = ZoneNameEntries(kept);
        records.resize(most);
    }
    TSavedZoneFinder finder(zones, zoneinfoDir);
    std::vector<TRestored> restored;
    for (TSavedClock& saved : records) {
        std::optional<std::size_t> index;
        if (!saved.zoneName.empty()) {
            index = finder.Find(saved.zoneName);
        } else if (saved.indexText.empty() && saved.zoneIndex >= 0 &&
                   static_cast<std::size_t>(saved.zoneIndex) < zones.size()) {
            index = static_cast<std::size_t>(saved.zoneIndex);
        }
        restored.push_back({std::move(saved), index});
    }
    return restored;
}

TSettingsStore::TSaveResult TSettingsStore::Save(const std::vector<TSavedClock>& clocks,
                                                 const TTimeZoneList& zones) {
    if (FKeepFile) {
        return {false, Tr(QT_TRANSLATE_NOOP(
                           "vt::TSettingsStore",
                           "The file could not be read at start, so it is not replaced."))};
    }
    const std::string bytes = WriteSettings(clocks) + FKeptAsideSettings;
    const std::string names = WriteZoneNames(clocks, CatalogueFingerprint(zones)) + FKeptAsideNames;
    if (Digest(bytes) == FWritten && Digest(names) == FNamesWritten) {
        return {true, {}};
    }
    const std::string path = FPaths.write.toStdString();
    if (QString refusal = RefusalOf(path); !refusal.isEmpty()) {
        return {false, std::move(refusal)};
    }
    // A file removed meanwhile held no one's clocks: this window's are written.
    if (FWritten && PathExists(path) && DigestOfFile(path) != *FWritten) {
        return {false, {}, true};
    }
    if (IsWriteProtected(path)) {
        return {false, WriteProtectedReason(path)};
    }
    QDir().mkpath(QFileInfo(FPaths.write).absolutePath());
    if (FBackUpBeforeSave && FPaths.read == FPaths.write) {
        if (const std::optional<std::string> old = ReadWholeFile(path)) {
            if (WriteFileAtomically(path + ".bak", *old, TLinks::kReplace, path) ==
                TWriteOutcome::kWritten) {
                FBackUpBeforeSave = false;  // the file as the user left it, once
            }
        }
    }
    // The names first: a save cut short between the two leaves names that still match
    // the older settings file's records one by one.
    const TWriteOutcome namesOutcome =
        WriteFileAtomically(path + kZoneNamesSuffix, names, TLinks::kReplace, path);
    if (namesOutcome == TWriteOutcome::kWritten) {
        FNamesWritten = Digest(names);
    }
    const TWriteOutcome outcome = WriteFileAtomically(path, bytes);
    if (outcome != TWriteOutcome::kWritten) {
        return {false, outcome == TWriteOutcome::kWriteProtected
                           ? WriteProtectedReason(path)
                           : QString::fromLocal8Bit(std::strerror(errno))};
    }
    FWritten = Digest(bytes);
    return {true, {}};
}

}  // namespace vt
