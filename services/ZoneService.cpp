#include "services/ZoneService.h"

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <chrono>
#include <utility>

#include "core/search/ZoneSearchIndex.h"
#include "services/Places.h"
#include "services/ZoneDatabaseWatch.h"

namespace vt {

namespace {

// How often a search made for nothing is looked at until its threads end: a tenth of
// a second or two after a menu closed without the dialog.
constexpr std::chrono::milliseconds kMakingCheck(50);

}  // namespace

TZoneService::TZoneService(QObject* parent, TTimeSource& source)
    : QObject(parent), FSource(&source) {}

TZoneService::~TZoneService() = default;

bool TZoneService::Read(TZoneSource source) {
    FZones.clear();
    if (source.zoneDatabase) {
        return GetTimeZones(*source.zoneDatabase(), FZones);
    }
    const std::chrono::sys_seconds now = NowUnixSeconds(*FSource);
    TZoneCatalogue catalogue;
    if (source.catalogue.valid()) {
        catalogue = source.catalogue.get();  // read ahead on another thread
    } else if (source.zoneinfoDir.empty()) {
        catalogue = ReadSystemZoneCatalogue(now);
    } else {
        catalogue = ReadZoneCatalogue(source.zoneinfoDir, now);
    }
    FRules = std::move(catalogue.rules);
    FZones = std::move(catalogue.zones);
    FWatch = new TZoneDatabaseWatch(QString::fromStdString(FRules->Dir()), this);
    connect(FWatch, &TZoneDatabaseWatch::Changed, this, [this] {
        FRules->Reread();
        FSearchLocale.clear();  // links and tables may have changed too
        FWatch->Watch(FZones);  // a replaced folder is a new folder to watch
    });
    FWatch->Watch(FZones);
    // The catalogue may have been read ahead: an update of the database before the
    // watch began is one to catch up with, and the rules are brought to this moment.
    if (FWatch->ChangedSince(catalogue.readAt)) {
        FRules->Reread();
    }
    FRules->Refresh(FZones, NowUnixSeconds(*FSource));
    return catalogue.read;
}

TTimeZoneInfo* TZoneService::At(int row) const {
    const bool listed = row >= 0 && static_cast<std::size_t>(row) < FZones.size();
    return listed ? FZones[static_cast<std::size_t>(row)].get() : nullptr;
}

std::string TZoneService::Dir() const {
    return FRules ? FRules->Dir() : std::string();
}

void TZoneService::Refresh() {
    if (FRules && FRules->Refresh(FZones, NowUnixSeconds(*FSource))) {
        Q_EMIT RulesChanged();
    }
}

void TZoneService::PrepareSearch() {
    FSearchWanted = true;
    const std::string locale = QLocale().name().toStdString();
    const bool current = FSearchLocale == locale && (FSearch || FSearchBuilding.valid());
    if (!current) {
        if (FSearchBuilding.valid()) {
            FSearchBuilding.wait();  // a build for another language or database, dropped
        }
        FSearch.reset();
        FSearchLocale = locale;
        // The builder gets copies: the catalogue's rules change on this thread meanwhile.
        FSearchBuilding = std::async(
            std::launch::async, [zones = ZoneNames(FZones), shown = ZoneDisplayNames(FZones),
                                 locale, dir = Dir(), now = NowUnixSeconds(*FSource)]() mutable {
                TZoneSearchSources sources;
                if (!dir.empty()) {
                    sources = ReadZoneSearchSources(dir, zones);
                }
                sources.displayNames = std::move(shown);
                return BuildZoneSearch(zones, sources, locale, now);
            });
    }
    if (!FPlacesReading.valid() && !(FSearch && FSearch->HasPlaces())) {
        FPlacesReading = std::async(std::launch::async, [] { return ReadPlaceTable(); });
    }
}

TZoneSearch& TZoneService::Search() {
    PrepareSearch();
    if (FSearchBuilding.valid()) {
        FSearch = std::make_unique<TZoneSearch>(FSearchBuilding.get());
    }
    if (FPlacesReading.valid()) {
        FSearch->SetPlaces(FPlacesReading.get());
    }
    SetZoneSearchNow(*FSearch, FZones, NowUnixSeconds(*FSource));
    return *FSearch;
}

void TZoneService::ReleaseSearch() {
    FSearchWanted = false;
    FSearch.reset();
    // A dialog always waits for both threads: nothing is left being made.
    GiveBackFreedMemory();
}

void TZoneService::DropUnusedSearch() {
    FSearchWanted = false;
    DropWhatIsMade();
}

void TZoneService::DropWhatIsMade() {
    // A search taken by a dialog goes when the dialog closes.
    if (FSearchWanted) {
        return;  // wanted again
    }
    bool dropped = false;
    bool making = false;
    const auto drop = [&](auto& future) {
        if (!future.valid()) {
            return;
        }
        // Dropping what is still being made would wait for it here.
        if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            making = true;
            return;
        }
        future = {};
        dropped = true;
    };
    drop(FPlacesReading);
    drop(FSearchBuilding);
    if (dropped) {
        GiveBackFreedMemory();
    }
    if (making) {
        // Asked again shortly: a thread cannot tell when its result is in, only before.
        QTimer::singleShot(kMakingCheck, this, &TZoneService::DropWhatIsMade);
    }
}

}  // namespace vt
