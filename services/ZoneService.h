// The zone catalogue the clocks are set from, kept exact while the program runs: its
// rules brought to each moment, read again when the installed tz database changes, and
// the search the zone dialog finds zones with.
#pragma once

#include <QtCore/QObject>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/model/Registry.h"
#include "core/model/SystemClock.h"
#include "core/model/TimeZones.h"
#include "core/rules/RuleBook.h"
#include "core/rules/ZoneCatalogue.h"
#include "core/search/ZoneSearch.h"

namespace vt {

class TZoneDatabaseWatch;

// Where the catalogue comes from; by default the system's tz database.
struct TZoneSource {
    // A fixed catalogue in place of the tz database, whose rules are never refreshed.
    std::function<std::unique_ptr<TRegistry>()> zoneDatabase;
    std::string zoneinfoDir;  // default: the system's tz database
    // The catalogue of `zoneinfoDir`, already being read on another thread.
    std::future<TZoneCatalogue> catalogue;
};

class TZoneService : public QObject {
    Q_OBJECT

public:
    // `source`: the moment whose rules the zones follow.
    TZoneService(QObject* parent, TTimeSource& source);
    ~TZoneService() override;

    // Fills the catalogue; false when the zone database cannot be opened.
    bool Read(TZoneSource source);
    const TTimeZoneList& Zones() const { return FZones; }
    // The entry at `row`; none outside the catalogue.
    TTimeZoneInfo* At(int row) const;
    // The tz database's folder; empty for a fixed catalogue.
    std::string Dir() const;
    // Brings every zone's rules to this moment; RulesChanged tells when any changed.
    void Refresh();
    // The moment to follow from the next Refresh on, as while the time is shifted.
    void SetTimeSource(TTimeSource& source) { FSource = &source; }

    // Starts building the search and reading the table of places on other threads,
    // unless they are built or being built for this language and database. Called when
    // the menu that leads to the zone dialog opens: the user's pick of it leaves time
    // enough. Never at start-up.
    void PrepareSearch();
    // The search, waited for if still being built, with its places, at this moment.
    TZoneSearch& Search();
    // The dialog closed: the search and its places (megabytes) go, and are made again
    // for the next. Kept, they would hold memory all day for a dialog opened rarely.
    void ReleaseSearch();
    // A search prepared for a dialog that was not opened goes once its threads end,
    // unless it is prepared again meanwhile.
    void DropUnusedSearch();
    // Whether a search or the table of places is held, made or being made.
    bool HoldsSearch() const {
        return FPlacesReading.valid() || FSearchBuilding.valid() || FSearch != nullptr;
    }

Q_SIGNALS:
    // Some zone's rules changed: a rule came into force, or the database was updated.
    void RulesChanged();

private:
    // What the threads have made goes, unless it is wanted again; what they are still
    // making goes once they end.
    void DropWhatIsMade();

    TTimeSource* FSource;
    TTimeZoneList FZones;
    std::shared_ptr<TRuleBook> FRules;  // none for a fixed catalogue
    TZoneDatabaseWatch* FWatch = nullptr;
    std::unique_ptr<TZoneSearch> FSearch;
    std::future<TZoneSearch> FSearchBuilding;
    // The language the search is (being) built for; empty when the database changed.
    std::string FSearchLocale;
    std::future<std::shared_ptr<const TPlaceTable>> FPlacesReading;
    bool FSearchWanted = false;
};

}  // namespace vt
