// The row of clocks under the window's title strip: the local clock at the right end,
// the added clocks to its left, newest first, each with the line of its name below it
// while names show. The row keeps what it knows of each clock beside the widget: its
// zone, a saved record it could not place, the day it is in and its offset from local
// time. Sizes in pixels.
#pragma once

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "components/ClockEnvironment.h"
#include "components/ControlTypes.h"
#include "components/MyClock.h"
#include "components/NameLine.h"
#include "core/search/LocalZoneNames.h"
#include "core/settings/SettingsFile.h"
#include "services/SettingsStore.h"
#include "services/ZoneService.h"

namespace vt {

inline constexpr int kTitleHeight = 22;
inline constexpr int kClockHeight = 18;
// The line of names under the clocks, when it shows.
inline constexpr int kNameLineHeight = 14;
// The row is kLocalClockWidth + kAddedClockWidth x (added clocks) wide.
inline constexpr int kLocalClockWidth = 70;
inline constexpr int kAddedClockWidth = 60;

// The most added clocks a window shows: as many as fit beside the local clock across
// an 8K screen (7680 pixels). A settings file that holds more keeps the rest, untouched.
inline constexpr std::size_t kMostClocks = 126;

using TClockList = std::vector<TMyQorClock*>;

// An added clock and what the row keeps of it beside the widget.
struct TAddedClock {
    TMyQorClock* clock = nullptr;
    // Restored without a zone of this catalogue: its record as read, written back as it
    // was until the user chooses a zone.
    std::optional<TSavedClock> kept;
    // Placed by position in a changed catalogue: marked so until the user chooses.
    bool zoneUnsure = false;
    // The place the zone dialog's search found the zone by, if it did.
    QString place;
    TNameLine* name = nullptr;  // the line under it, while names show
};

// What a restore found that the user is to be told.
struct TRestoreCounts {
    std::size_t unsure = 0;   // placed by position in a changed catalogue
    std::size_t missing = 0;  // zone not in this catalogue: kept, showing dashes
};

class TClockRow : public QWidget, public TAlignHost {
    Q_OBJECT

public:
    // Every clock opens `popup` on a right click and reads `environment`.
    TClockRow(QWidget* parent, TZoneService& zones, QMenu* popup, TClockEnvironment environment);

    TMyQorClock* LocalClock() const { return FLocalClock; }
    // The added clocks, oldest first.
    TClockList Clocks() const;
    std::size_t Count() const { return FClocks.size(); }
    bool IsAdded(const TMyQorClock* clock) const;
    // The size the row takes: its clocks' widths (70 and 60 each, wider for a long name
    // while names show), and the names line's height while it shows.
    QSize NeededSize() const;

    // A new clock at the left end of the row, showing local time until it gets a zone.
    TMyQorClock* AddClock();
    // Takes an added clock out of the row and frees it; the row closes up.
    void RemoveClock(TMyQorClock* clock);
    // Whether an added clock can move one place `toward` the left (-1) or right (+1):
    // not past the left end, nor past the local clock at the right.
    bool CanMove(const TMyQorClock* clock, int toward) const;
    // Moves it there, its neighbour taking its place; Reordered tells of it.
    void MoveClock(TMyQorClock* clock, int toward);
    // `place`: what the zone was found by in the dialog's search, if a place.
    void SetZone(TMyQorClock* clock, int row, const QString& alias, const QString& place = {});
    // The catalogue entry of the zone the clock shows; none for local time, or for a
    // clock whose zone this catalogue does not have.
    TTimeZoneInfo* ZoneOf(const TMyQorClock& clock) const;

    // The added clocks as records of the settings file.
    std::vector<TSavedClock> SavedRecords() const;
    // The records in place of the added clocks, placed and named once at the end.
    TRestoreCounts Restore(const std::vector<TSettingsStore::TRestored>& restored);
    // The window closes: the row lets go of its added clocks, which die with it.
    void Release();

    // The main timer's tick: the added clocks' text, the days and the offsets.
    void Tick();
    // Every clock takes its zone's rules again, as the catalogue has them now.
    void TakeZoneRules();

    bool NamesShown() const { return FShowNames; }
    void SetNamesShown(bool shown);
    // The line under the clock while names show; none otherwise.
    TNameLine* NameLineOf(const TMyQorClock* clock) const;

    // The clocks read `source` from now on; `preview`: another moment than now, shown
    // greyed and without the local clock's seconds.
    void ShowMoment(TTimeSource& source, bool preview);

    void AlignControls(QWidget* aligning) override;

Q_SIGNALS:
    // A clock was right-clicked; its menu opens once the receivers return.
    void RightClicked(TMyQorClock* clock);
    void MiddlePressed();
    // The row's clocks changed width: NeededSize() is another.
    void Resized();
    // An added clock moved along the row: the order to save is another.
    void Reordered();

private:
    TAddedClock* Added(const TMyQorClock* clock);
    const TAddedClock* Added(const TMyQorClock* clock) const;
    // Both kinds of clock end their set-up alike: alias, menu, tooltip, the right-click
    // handler, and the first text.
    void FinishSetUp(TMyQorClock* clock);
    // What a screen reader calls the clock: its alias and zone, or "Local time".
    void NameForReaders(TMyQorClock* clock);
    // What the clock can show of its zone: its time, or why not.
    void ShowZoneState(TMyQorClock* clock);
    void PlaceRow();

    // Names under the clocks (forms/ClockNames.cpp): each clock's line made or let go,
    // named and placed under it; the day each clock is in beside its name, and its
    // offset from local time in its tooltip, at every tick, cheap where nothing changed.
    void SyncNames();
    // What the line under an added clock says: its alias; where that is only the text
    // of the zone dialog's row (nothing typed), the place: the one the search found,
    // else the zone's city as the user's language writes it.
    QString NameOf(const TAddedClock& added);
    void PlaceNames();
    // While names show, each clock as wide as its name needs, from its own width up to
    // a limit; without names, the widths the clocks were made with.
    void FitWidths();
    void ShowDays();
    void ShowOffsets();

    TZoneService& FZones;
    QMenu* FPopup;
    TClockEnvironment FEnvironment;
    bool FPreview = false;
    // The added clocks, newest last.
    std::vector<TAddedClock> FClocks;
    TMyQorClock* FLocalClock = nullptr;
    // While saved clocks are restored, the row is not realigned and no local-time text
    // is made for each new clock: the restore does it once.
    bool FRestoring = false;
    bool FShowNames = false;
    TNameLine* FLocalName = nullptr;
    // The zones' cities in the user's language, made when first asked for.
    std::unique_ptr<TLocalZoneNames> FCities;
    QString FCitiesLocale;
    // The minute the offsets in the tooltips were last worked out for.
    std::int64_t FOffsetsMinute = -1;
};

}  // namespace vt
