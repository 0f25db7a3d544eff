// The commands that open a dialog.
#include <QtCore/QPointer>
#include <QtCore/QTimeZone>

#include "core/settings/SavedZoneFinder.h"
#include "forms/About.h"
#include "forms/Main.h"
#include "forms/Placement.h"
#include "forms/frmTZSelect.h"

namespace vt {

void TClockForm::SelectTZItemClick(QObject*) {
    if (FCurClock == nullptr) {
        return;
    }
    // The clock may be gone when the dialog closes: a save meanwhile may have found the
    // file changed by another copy, and the window took up that file's clocks.
    const QPointer<TMyQorClock> clock = FCurClock;
    auto dialog = std::make_unique<TTZSelectDlg>(this);
    const TTimeZoneList& zones = FZones->Zones();
    std::vector<QString> names;
    names.reserve(zones.size());
    for (const auto& zone : zones) {
        names.push_back(QString::fromStdString(zone->DisplayName));
    }
    dialog->SetZones(std::move(names), &FZones->Search());
    dialog->SetAlias(clock->Hint);
    if (!zones.empty()) {
        dialog->OpenOn(ZoneToOpenOn(*clock));
    }
    CentreOnScreen(*dialog);
    const int result = dialog->exec();
    const int index = dialog->ItemIndex();
    const QString alias = dialog->AliasEdit->text();
    const QString place = dialog->ChosenPlace();
    dialog.reset();
    FZones->ReleaseSearch();
    if (!clock) {
        return;
    }
    if (result == mrOk && index != -1) {
        FRow->SetZone(clock, index, alias, place);
        ClocksChanged();
    }
    clock->repaint();
}

int TClockForm::ZoneToOpenOn(const TMyQorClock& clock) {
    if (FRow->ZoneOf(clock)) {
        return clock.Tag;
    }
    // A clock showing local time opens on the system's own zone, under whatever name
    // the system calls it (a link such as Asia/Calcutta leads to Asia/Kolkata).
    const std::string system =
        FSetup.systemZone ? FSetup.systemZone() : QTimeZone::systemTimeZoneId().toStdString();
    TSavedZoneFinder finder(FZones->Zones(), FZones->Dir());
    return static_cast<int>(finder.Find(system).value_or(0));
}

void TClockForm::AboutItemClick(QObject*) {
    // Owned by the window only so that it stands above it: the window stays on top.
    auto about = std::make_unique<TAboutBox>(this);
    CentreOnScreen(*about);
    about->exec();
}

}  // namespace vt
