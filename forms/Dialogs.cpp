// The commands that open a dialog.
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimeZone>

#include "components/ClockEnvironment.h"
#include "core/search/ZoneSearchIndex.h"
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
    if (!clock) {
        return;
    }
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

void TClockForm::PrepareZoneSearch() {
    const std::string locale = QLocale().name().toStdString();
    if (FZoneSearchLocale == locale && (FZoneSearch || FZoneSearchBuilding.valid())) {
        return;
    }
    if (FZoneSearchBuilding.valid()) {
        FZoneSearchBuilding.wait();  // a build for another language or database, dropped
    }
    FZoneSearch.reset();
    FZoneSearchLocale = locale;
    std::string cities;
    QFile table(QStringLiteral(":/data/cities.tsv"));
    if (table.open(QIODevice::ReadOnly)) {
        cities = table.readAll().toStdString();
    }
    // The builder gets copies: the catalogue's rules change on this thread meanwhile.
    FZoneSearchBuilding = std::async(
        std::launch::async, [zones = ZoneNames(FTimeZones), cities = std::move(cities), locale,
                             dir = FZoneRules ? FZoneRules->Dir() : std::string(),
                             now = NowUnixSeconds(ClockTimeSource())] {
            TZoneSearchSources sources;
            if (!dir.empty()) {
                sources = ReadZoneSearchSources(dir, zones);
            }
            sources.cities = cities;
            return BuildZoneSearch(zones, sources, locale, now);
        });
}

const TZoneSearch& TClockForm::ZoneSearch() {
    PrepareZoneSearch();
    if (FZoneSearchBuilding.valid()) {
        FZoneSearch = std::make_unique<TZoneSearch>(FZoneSearchBuilding.get());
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
