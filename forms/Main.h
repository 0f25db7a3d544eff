// The main window: a borderless strip that stays on top, with a title strip to drag it
// by and a row of clocks below. Every command sits in one popup menu on the clocks.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "components/ControlTypes.h"
#include "components/MyClock.h"
#include "components/TopMost.h"
#include "core/Registry.h"
#include "core/SettingsFile.h"
#include "core/TimeZones.h"
#include "core/ZoneCatalogue.h"
#include "core/ZoneRuleBook.h"
#include "forms/ClockRow.h"
#include "forms/SettingsStore.h"
#include "forms/ZoneDatabaseWatch.h"

namespace vt {

// Inclusive of all four edges, the right column and bottom row included.
bool PointInBounds(QPoint point, QRect bounds);

inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TClockList = std::vector<TMyQorClock*>;

// What the window takes from outside; the defaults are the system's.
struct TClockFormSetup {
    // A fixed catalogue in place of the tz database, whose rules are never refreshed.
    std::function<std::unique_ptr<TRegistry>()> zoneDatabase;
    std::string zoneinfoDir;  // default: the system's tz database
    // The catalogue of `zoneinfoDir`, already being read on another thread.
    std::future<TZoneCatalogue> catalogue;
    QString settingsPath;  // read and written; default: DefaultSettingsPaths()
};

class TClockForm : public QWidget, public TAlignHost {
public:
    explicit TClockForm(TClockFormSetup setup = {});
    ~TClockForm() override;

    // The components of the window's layout.
    QMenu* Popup;
    QAction* OnTop;
    QAction* CloseItem;
    QTimer* MainTimer;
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
    void FormClose(QObject* Sender, TCloseAction& Action);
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

    void AlignControls(QWidget* aligning) override;

protected:
    virtual void Loaded();
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePopup();
    void CreateLocalClock();
    void FinishSetUp(TMyQorClock* clock);
    void ClockRightClick(QObject* Sender);
    // What a screen reader calls the clock: its alias and zone, or "Local time".
    void NameForReaders(TMyQorClock* clock);

    void SizeMessage();
    void SaveClocks();
    void RestoreClocks();
    // Places the whole row in one pass, as after a restore.
    void PlaceRow();
    // Fills the catalogue; false when the zone database cannot be opened.
    bool ReadTimeZones();
    // Keeps the catalogue's rules, and every clock's copy of them, exact at this moment.
    void RefreshZoneRules();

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
    std::shared_ptr<TZoneRuleBook> FZoneRules;  // none for a fixed catalogue
    TZoneDatabaseWatch* FZoneWatch = nullptr;
};

}  // namespace vt
