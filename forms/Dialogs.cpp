// The commands that open a dialog.
#include <QtCore/QTimeZone>

#include "core/SavedZoneFinder.h"
#include "core/ZoneCountries.h"
#include "forms/About.h"
#include "forms/Main.h"
#include "forms/Placement.h"
#include "forms/frmTZSelect.h"

namespace vt {

void TClockForm::SelectTZItemClick(QObject*) {
    if (FCurClock == nullptr) {
        return;
    }
    TMyQorClock* const clock = FCurClock;
    auto dialog = std::make_unique<TTZSelectDlg>(this);
    const std::map<std::string, std::string> countries =
        FZoneRules ? ZoneCountries(FZoneRules->Dir()) : std::map<std::string, std::string>();
    std::vector<QString> searchTexts;
    for (const auto& zone : FTimeZones) {
        dialog->TZListBox->addItem(QString::fromStdString(zone->DisplayName));
        const auto country = countries.find(zone->KeyName);
        searchTexts.push_back(QString::fromStdString(
            zone->KeyName + (country != countries.end() ? " " + country->second : "")));
    }
    dialog->SetSearchTexts(searchTexts);
    dialog->SetAlias(clock->Hint);
    if (!FTimeZones.empty()) {
        dialog->OpenOn(ZoneToOpenOn(*clock));
    }
    CentreOnScreen(*dialog);
    const int result = dialog->exec();
    const int index = dialog->ItemIndex();
    if (result == mrOk && index != -1) {
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[index]->TZI;
        clock->Hint = dialog->AliasEdit->text();
        clock->Tag = index;
        ForgetRecord(clock);
        ShowZoneState(clock);
        ClocksChanged();
    }
    dialog.reset();
    clock->repaint();
}

int TClockForm::ZoneToOpenOn(const TMyQorClock& clock) {
    if (ZoneOf(clock)) {
        return clock.Tag;
    }
    // A clock showing local time opens on the system's own zone, under whatever name
    // the system calls it (a link such as Asia/Calcutta leads to Asia/Kolkata).
    const std::string system =
        FSetup.systemZone ? FSetup.systemZone() : QTimeZone::systemTimeZoneId().toStdString();
    TSavedZoneFinder finder(FTimeZones, FZoneRules ? FZoneRules->Dir() : std::string());
    return static_cast<int>(finder.Find(system).value_or(0));
}

void TClockForm::AboutItemClick(QObject*) {
    // Owned by the window only so that it stands above it: the window stays on top.
    auto about = std::make_unique<TAboutBox>(this);
    CentreOnScreen(*about);
    about->exec();
}

}  // namespace vt
