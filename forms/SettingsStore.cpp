// The added clocks, saved when the window closes and restored when it starts.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/SavedZoneFinder.h"
#include "core/SavedZoneNames.h"
#include "core/SettingsFile.h"
#include "forms/Main.h"

namespace vt {

void TClockForm::SaveClocks() {
    if (!FClocks || FKeepSettingsFile) {
        return;  // saved already (the window closed before), or not ours to replace
    }
    std::vector<TSavedClock> saved;
    for (const TMyQorClock* clock : *FClocks) {
        if (!clock->LocalTime) {  // a clock never given a zone is not kept
            const bool listed =
                clock->Tag >= 0 && static_cast<std::size_t>(clock->Tag) < FTimeZones.size();
            saved.push_back({clock->Tag, clock->AM_PM, clock->Hint.toStdString(),
                             listed ? FTimeZones[clock->Tag]->KeyName : std::string()});
        }
    }
    saved.insert(saved.end(), FUnrestored.begin(), FUnrestored.end());
    const std::string path = FSettingsPath.toStdString();
    if (IsWriteProtected(path)) {
        std::fprintf(stderr, "vtclock: %s is write-protected; the clocks were not saved\n",
                     path.c_str());
        return;
    }
    const std::string bytes = WriteSettings(saved);
    QDir().mkpath(QFileInfo(FSettingsPath).absolutePath());
    if (FBackUpBeforeSave && FSettingsReadPath == FSettingsPath) {
        if (const std::optional<std::string> old = ReadWholeFile(path)) {
            WriteFileAtomically(path + ".bak", *old);
        }
    }
    // The names first: they are only ever read beside the settings file they were
    // written for, so a save cut short between the two keeps the older file valid.
    // Failures are not reported; the files written before stay whole.
    WriteFileAtomically(path + kZoneNamesSuffix, WriteZoneNames(bytes, saved));
    WriteFileAtomically(path, bytes);
}

void TClockForm::RestoreClocks() {
    const std::string path = FSettingsReadPath.toStdString();
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        if (PathExists(path)) {
            FKeepSettingsFile = true;
            std::fprintf(stderr,
                         "vtclock: cannot read %s; no clocks restored, and it will not be "
                         "replaced\n",
                         path.c_str());
        }
        return;
    }
    std::vector<TSavedClock> records = ReadSettings(*bytes);
    FBackUpBeforeSave = WriteSettings(records) != *bytes;
    if (const std::optional<std::string> names = ReadWholeFile(path + kZoneNamesSuffix)) {
        ReadZoneNames(*names, *bytes, records);
    }
    TSavedZoneFinder finder(FTimeZones, FZoneRules ? FZoneRules->Dir() : std::string());
    FDeferredWidth = width();
    FRestoring = true;
    for (const TSavedClock& saved : records) {
        // By name where the name is known, since positions move when the zone database
        // gains or loses zones; else by position, as the file has always been read.
        std::optional<std::size_t> index;
        if (!saved.zoneName.empty()) {
            index = finder.Find(saved.zoneName);
        } else if (saved.zoneIndex >= 0 &&
                   static_cast<std::size_t>(saved.zoneIndex) < FTimeZones.size()) {
            index = static_cast<std::size_t>(saved.zoneIndex);
        }
        if (!index) {
            std::fprintf(stderr,
                         "vtclock: a saved clock's zone %s is not in the zone database; the "
                         "clock is kept in the settings file for when it is back\n",
                         saved.zoneName.empty() ? std::to_string(saved.zoneIndex).c_str()
                                                : saved.zoneName.c_str());
            FUnrestored.push_back(saved);
            continue;
        }
        AddItemClick(this);
        TMyQorClock* clock = FClocks->back();
        clock->AM_PM = saved.amPm;
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[*index]->TZI;
        clock->Tag = static_cast<int>(*index);
        clock->Hint = QString::fromStdString(saved.alias);
        NameForReaders(clock);
        clock->UpdateTime();
    }
    FRestoring = false;
    SetClientWidth(FDeferredWidth);
    PlaceRow();
}

}  // namespace vt
