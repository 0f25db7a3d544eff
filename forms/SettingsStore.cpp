// The added clocks, saved when the window closes and restored when it starts.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "AtomicFile.h"
#include "Main.h"
#include "SettingsFile.h"

namespace vt {

void TClockForm::SaveClocks() {
    if (!FClocks) {
        return;  // saved already: the window closed before
    }
    std::vector<TSavedClock> saved;
    for (const TMyQorClock* clock : *FClocks) {
        if (!clock->LocalTime) {  // a clock never given a zone is not kept
            saved.push_back({clock->Tag, clock->AM_PM, clock->Hint.toStdString()});
        }
    }
    QDir().mkpath(QFileInfo(FSettingsPath).absolutePath());
    // Failures are not reported; the file written before stays whole.
    WriteFileAtomically(FSettingsPath.toStdString(), WriteSettings(saved));
}

void TClockForm::RestoreClocks() {
    const std::optional<std::string> bytes = ReadWholeFile(FSettingsPath.toStdString());
    if (!bytes) {
        return;
    }
    for (const TSavedClock& saved : ReadSettings(*bytes)) {
        // A position the catalogue does not have (the zone database changed, or could
        // not be read) names no zone: the record is left out.
        if (saved.zoneIndex < 0 || static_cast<std::size_t>(saved.zoneIndex) >= FTimeZones.size()) {
            continue;
        }
        AddItemClick(this);
        TMyQorClock* clock = FClocks->back();
        clock->AM_PM = saved.amPm;
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[saved.zoneIndex]->TZI;
        clock->Tag = saved.zoneIndex;
        clock->Hint = QString::fromStdString(saved.alias);
        clock->UpdateTime();
    }
}

}  // namespace vt
