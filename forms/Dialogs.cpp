// The commands that open a dialog.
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
    dialog->AliasEdit->setText(clock->Hint);
    if (!FTimeZones.empty()) {
        dialog->SetItemIndex(0);
    }
    CentreOnScreen(*dialog);
    const int result = dialog->exec();
    const int index = dialog->ItemIndex();
    if (result == mrOk && index != -1) {
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[index]->TZI;
        clock->Hint = dialog->AliasEdit->text();
        clock->Tag = index;
        NameForReaders(clock);
    }
    dialog.reset();
    clock->repaint();
}

void TClockForm::AboutItemClick(QObject*) {
    // Owned by the window only so that it stands above it: the window stays on top.
    auto about = std::make_unique<TAboutBox>(this);
    CentreOnScreen(*about);
    about->exec();
}

}  // namespace vt
