// The commands that open a dialog.
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimeZone>

#include "components/ClockEnvironment.h"
#include "core/search/ZoneSearchIndex.h"
#include "core/settings/SavedZoneFinder.h"
#include "forms/About.h"
#include "forms/Main.h"
#include "forms/Placement.h"
#include "forms/Places.h"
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
    std::vector<QString> names;
    names.reserve(FTimeZones.size());
    for (const auto& zone : FTimeZones) {
        names.push_back(QString::fromStdString(zone->DisplayName));
    }
    dialog->SetZones(std::move(names), &ZoneSearch());
    dialog->SetAlias(clock->Hint);
    if (!FTimeZones.empty()) {
        dialog->OpenOn(ZoneToOpenOn(*clock));
    }
    CentreOnScreen(*dialog);
    const int result = dialog->exec();
    const int index = dialog->ItemIndex();
    const QString alias = dialog->AliasEdit->text();
    dialog.reset();
    if (FZoneSearch) {
        FZoneSearch->SetPlaces(nullptr);  // megabytes, read again for the next dialog
        GiveBackFreedMemory();
    }
    if (!clock) {
        return;
    }
    if (result == mrOk && index != -1) {
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[index]->TZI;
        clock->Hint = alias;
        clock->Tag = index;
        ForgetRecord(clock);
        ShowZoneState(clock);
        ClocksChanged();
    }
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

void TClockForm::PrepareZoneSearch() {
    const std::string locale = QLocale().name().toStdString();
    const bool current =
        FZoneSearchLocale == locale && (FZoneSearch || FZoneSearchBuilding.valid());
    if (!current) {
        if (FZoneSearchBuilding.valid()) {
            FZoneSearchBuilding.wait();  // a build for another language or database, dropped
        }
        FZoneSearch.reset();
        FZoneSearchLocale = locale;
        // The builder gets copies: the catalogue's rules change on this thread meanwhile.
        FZoneSearchBuilding =
            std::async(std::launch::async,
                       [zones = ZoneNames(FTimeZones), shown = ZoneDisplayNames(FTimeZones), locale,
                        dir = FZoneRules ? FZoneRules->Dir() : std::string(),
                        now = NowUnixSeconds(ClockTimeSource())]() mutable {
                           TZoneSearchSources sources;
                           if (!dir.empty()) {
                               sources = ReadZoneSearchSources(dir, zones);
                           }
                           sources.displayNames = std::move(shown);
                           return BuildZoneSearch(zones, sources, locale, now);
                       });
    }
    if (!FPlacesReading.valid() && !(FZoneSearch && FZoneSearch->HasPlaces())) {
        FPlacesReading = std::async(std::launch::async, ReadPlaceTable);
    }
}

TZoneSearch& TClockForm::ZoneSearch() {
    PrepareZoneSearch();
    if (FZoneSearchBuilding.valid()) {
        FZoneSearch = std::make_unique<TZoneSearch>(FZoneSearchBuilding.get());
    }
    if (FPlacesReading.valid()) {
        FZoneSearch->SetPlaces(FPlacesReading.get());
    }
    SetZoneSearchNow(*FZoneSearch, FTimeZones, NowUnixSeconds(ClockTimeSource()));
    return *FZoneSearch;
}

void TClockForm::AboutItemClick(QObject*) {
    // Owned by the window only so that it stands above it: the window stays on top.
    auto about = std::make_unique<TAboutBox>(this);
    CentreOnScreen(*about);
    about->exec();
}

}  // namespace vt
