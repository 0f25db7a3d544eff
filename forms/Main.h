// The main window: a borderless strip that stays on top, with a title strip to drag it
// by and a row of clocks below. Every command sits in one popup menu on the clocks.
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "components/ControlTypes.h"
#include "components/MyClock.h"
#include "components/TopMost.h"
#include "core/model/Registry.h"
#include "core/model/TimeZones.h"
#include "core/rules/RuleBook.h"
#include "core/rules/ZoneCatalogue.h"
#include "core/search/ZoneSearch.h"
#include "core/settings/SettingsFile.h"
#include "forms/ClockRow.h"
#include "forms/SettingsStore.h"
#include "forms/ZoneDatabaseWatch.h"

namespace vt {

// Inclusive of all four edges, the right column and bottom row included.
bool PointInBounds(QPoint point, QRect bounds);

inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;

using TClockList = std::vector<TMyQorClock*>;

// What the window takes from outside; the defaults are the system's.
struct TClockFormSetup {
    // A fixed catalogue in place of the tz database, whose rules are never refreshed.
    std::function<std::unique_ptr<TRegistry>()> zoneDatabase;
    std::string zoneinfoDir;  // default: the system's tz database
    // The catalogue of `zoneinfoDir`, already being read on another thread.
    std::future<TZoneCatalogue> catalogue;
    QString settingsPath;  // read and written; default: DefaultSettingsPaths()
    // The system's zone, which the zone dialog opens on for a clock still showing local
    // time; default: the system's own (a link name is followed to its zone).
    std::function<std::string()> systemZone;
};

// The most added clocks a window shows: as many as fit beside the local clock across
// an 8K screen (7680 pixels). A settings file that holds more keeps the rest, untouched.
inline constexpr std::size_t kMostClocks = 126;
// Saves follow changes at once, but no more often than this.
inline constexpr std::chrono::milliseconds kSaveSpacing = std::chrono::seconds(1);

class TClockForm : public QWidget, public TAlignHost, public THintHost {
    Q_OBJECT

public:
    explicit TClockForm(TClockFormSetup setup = {});
    ~TClockForm() override;

    // The components of the window's layout.
    QMenu* Popup;
    QAction* OnTop;
    QAction* CloseItem;
    TSecondTimer* MainTimer;
    QAction* N1;
    QAction* AddItem;
    QAction* RemoveItem;
    QAction* N2;
    QAction* SelectTZItem;
    TTopMost* TopWin;
    QAction* AboutItem;
    QAction* N3;
    QAction* HalcItem;
    QAction* FormatItem;
    QLabel* Image1;
    QLabel* Label1;

    void OnTopClick(QObject* Sender);
    void CloseItemClick(QObject* Sender);
    void MainTimerTimer(QObject* Sender);
    void AddItemClick(QObject* Sender);
    void SelectTZItemClick(QObject* Sender);
    void AboutItemClick(QObject* Sender);
    void RemoveItemClick(QObject* Sender);
    void FormClose(QObject* Sender);
    void HalcItemClick(QObject* Sender);
    void FormatItemClick(QObject* Sender);

    int ClientWidth() const { return FRestoring ? FDeferredWidth : width(); }
    void SetClientWidth(int width);
    // HTCAPTION where a left press drags the window, else HTCLIENT. The point is in the
    // window's client coordinates, as the press event gives it: converting from the
    // screen would go through Qt's record of the window's position.
    int HitTest(QPoint clientPoint) const;
    const QString& SettingsPath() const { return FStore.Path(); }
    // Back fully inside the screen's free area, as after the screens changed; a window
    // wider than the screen keeps its right end, the local clock, in view.
    void KeepOnScreen();

    // What tests look at.
    const TClockList* Clocks() const { return FClocks.get(); }
    TMyQorClock* CurClock() const { return FCurClock; }
    TMyQorClock* LocalClock() const { return FLocalClock; }
    const TTimeZoneList& TimeZones() const { return FTimeZones; }
    // Whether a change waits to be saved.
    bool SavePending() const { return FSaveTimer->isActive(); }

    // Where the window was left, with its stay-on-top state, else centred on the screen.
    void PlaceAtStart();

    void AlignControls(QWidget* aligning) override;
    // The clocks' aliases show as tooltips.
    bool ShowHint() const override { return true; }

    // Another copy of the clock runs on the same settings file and keeps the clocks: the
    // user is told, and this window closes without saving.
    void LeaveToAnotherCopy();

Q_SIGNALS:
    // A change is about to be saved (not the save at close): a handler may still close
    // the window without saving.
    void Saving();
    // A save found the settings file changed by someone else since this window read or
    // wrote it, and left it as it is. Unless a handler closes the window, it then shows
    // the clocks as the file has them.
    void SettingsChangedElsewhere();

protected:
    virtual void Loaded();
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePopup();
    void CreateLocalClock();
    void FinishSetUp(TMyQorClock* clock);
    void ClockRightClick(QObject* Sender);
    // The row the zone dialog opens on for the clock: its own zone, else the system's.
    int ZoneToOpenOn(const TMyQorClock& clock);
    // The catalogue entry of the zone the clock shows; none for local time, or for a
    // clock whose zone this catalogue does not have.
    TTimeZoneInfo* ZoneOf(const TMyQorClock& clock) const;
    // What a screen reader calls the clock: its alias and zone, or "Local time".
    void NameForReaders(TMyQorClock* clock);

    void SizeMessage();
    // Something the settings file or the window's state holds changed: saved soon.
    void ClocksChanged();
    void SaveClocks(bool closing);
    void RestoreClocks();
    // The added clocks as the settings file has them now, in place of the window's.
    void ReloadClocks();
    // What the clock can show of its zone: its time, or why not.
    void ShowZoneState(TMyQorClock* clock);
    // The clock got a zone from the user: what was kept of its old record goes.
    void ForgetRecord(TMyQorClock* clock);
    // Greys out "Add clock" once the row holds as many clocks as a window shows.
    void LimitAdding();
    // A warning in a message box over the window; one from before the window shows
    // waits until it does, so that it stands above the window rather than under it.
    void Tell(const QString& text);
    std::string WindowStatePath() const;
    // Places the whole row in one pass, as after a restore.
    void PlaceRow();
    // Fills the catalogue; false when the zone database cannot be opened.
    bool ReadTimeZones();
    // Keeps the catalogue's rules, and every clock's copy of them, exact at this moment.
    void RefreshZoneRules();
    // Starts building the zone search on another thread, unless one for this language
    // and database is built or being built, and reading its table of places unless it
    // is read: the menu that leads to the zone dialog is open, and the user's pick of
    // it leaves time enough. Never at start-up.
    void PrepareZoneSearch();
    // The zone search, waited for if still being built, brought to this moment.
    TZoneSearch& ZoneSearch();
    // Lets go of places read for a menu that closed without opening the dialog.
    void DropUnusedPlaces();

    std::unique_ptr<TClockList> FClocks;
    TTimeZoneList FTimeZones;
    TMyQorClock* FCurClock = nullptr;
    TMyQorClock* FLocalClock = nullptr;
    TClockFormSetup FSetup;
    TSettingsStore FStore;
    // While saved clocks are restored, the row is not realigned, the window not resized
    // and no local-time text made for each new clock: the restore does it once.
    bool FRestoring = false;
    int FDeferredWidth = 0;
    // Clocks restored without a zone of this catalogue keep their record as read, and
    // write it back as it was; clocks placed by position in a changed catalogue keep
    // that mark until the user chooses their zone.
    std::map<const TMyQorClock*, TSavedClock> FKeptRecords;
    std::set<const TMyQorClock*> FUnsureZones;
    QTimer* FSaveTimer = nullptr;
    QElapsedTimer FLastSave;
    QString FSaveFailure;          // the last failure the user was told of
    std::vector<QString> FUntold;  // warnings waiting for the window to show
    // What the window's state file holds, as read at start or last written.
    std::string FWindowStateWritten;
    bool FStarted = false;                  // placed and shown: moves are the user's
    std::shared_ptr<TRuleBook> FZoneRules;  // none for a fixed catalogue
    TZoneDatabaseWatch* FZoneWatch = nullptr;
    std::unique_ptr<TZoneSearch> FZoneSearch;
    std::future<TZoneSearch> FZoneSearchBuilding;
    // The places, read again for each dialog: the search lets them go when it closes.
    std::future<std::shared_ptr<const TPlaceTable>> FPlacesReading;
    // The language the search is (being) built for; empty when the database changed.
    std::string FZoneSearchLocale;
};

}  // namespace vt
