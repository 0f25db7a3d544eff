// The main window: a borderless strip that stays on top, with a title strip to drag it
// by and a row of clocks below. Every command sits in one popup menu on the clocks.
#pragma once

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "components/ClockEnvironment.h"
#include "components/MyClock.h"
#include "components/SecondTimer.h"
#include "components/TopMost.h"
#include "components/WindowDrag.h"
#include "core/model/TimeZones.h"
#include "forms/ClockRow.h"
#include "services/ClockSaver.h"
#include "services/TimeShift.h"
#include "services/ZoneService.h"

namespace vt {

// Inclusive of all four edges, the right column and bottom row included.
bool PointInBounds(QPoint point, QRect bounds);

inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;

// What the window takes from outside; the defaults are the system's.
struct TClockFormSetup : TZoneSource {
    QString settingsPath;  // read and written; default: DefaultSettingsPaths()
    // The system's zone, which the zone dialog opens on for a clock still showing local
    // time; default: the system's own (a link name is followed to its zone).
    std::function<std::string()> systemZone;
    // The time saves are spaced by; default: the steady clock.
    TSteadyNow steadyNow;
    // The time the clocks show and the locale their text follows.
    TClockEnvironment environment = SystemClockEnvironment();
    // The other windows a drag lines the window up with; default: the window system's.
    TWindowDrag::TOtherWindows otherWindows;
    // Whether a compositor places the window, a drag included; default: in a Wayland
    // session.
    bool compositorPlaces = InWaylandSession();
};

class TClockForm : public QWidget {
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
    QAction* MoveLeftItem;
    QAction* MoveRightItem;
    QAction* N2;
    QAction* SelectTZItem;
    TTopMost* TopWin;
    QAction* AboutItem;
    QAction* N3;
    QAction* HalcItem;
    QAction* FormatItem;
    QAction* ShowNamesItem;
    QMenu* DesktopMenu;
    QAction* StartAtLoginItem;
    QAction* AllWorkspacesItem;
    QAction* SnapItem;
    QMenu* OpacityMenu;
    QLabel* Image1;
    QLabel* Label1;

public Q_SLOTS:
    // The commands and the timer's tick, named after what they handle.
    void OnTopClick(QObject* Sender);
    void CloseItemClick(QObject* Sender);
    void MainTimerTimer(QObject* Sender);
    void AddItemClick(QObject* Sender);
    void SelectTZItemClick(QObject* Sender);
    void AboutItemClick(QObject* Sender);
    void RemoveItemClick(QObject* Sender);
    void MoveLeftItemClick(QObject* Sender);
    void MoveRightItemClick(QObject* Sender);
    void FormClose(QObject* Sender);
    void HalcItemClick(QObject* Sender);
    void FormatItemClick(QObject* Sender);
    void ShowNamesItemClick(QObject* Sender);

public:
    int ClientWidth() const { return width(); }
    void SetClientWidth(int width);
    // HTCAPTION where a left press drags the window, else HTCLIENT. The point is in the
    // window's client coordinates, as the press event gives it: converting from the
    // screen would go through Qt's record of the window's position.
    int HitTest(QPoint clientPoint) const;
    const QString& SettingsPath() const { return FSaver->Path(); }
    // Back fully inside the screen's free area, as after the screens changed; a window
    // wider than the screen keeps its right end, the local clock, in view.
    void KeepOnScreen();

    // The window on every workspace, or on the current one; whether a drag snaps it to
    // edges; its opacity, one of kOpacities. Kept with the window's state.
    void SetAllWorkspaces(bool all);
    void SetSnapping(bool snap);
    void SetOpacity(int percent);
    int OpacityPercent() const;

    // What tests look at.
    const TClockRow& Row() const { return *FRow; }
    TMyQorClock* CurClock() const { return FCurClock; }
    std::chrono::minutes TimeShift() const { return FTimeShift->Shift(); }
    const TTimeZoneList& TimeZones() const { return FZones->Zones(); }
    // Whether a change waits to be saved, and how long it was set to wait.
    bool SavePending() const { return FSaver->Pending(); }
    std::chrono::milliseconds SaveDelay() const { return FSaver->Delay(); }

    // Where the window was left, with its stay-on-top state, else centred on the screen.
    void PlaceAtStart();

    // Another copy of the clock runs on the same settings file and keeps the clocks: the
    // user is told, and this window closes without saving.
    void LeaveToAnotherCopy();
    // Later starts cannot find this copy (no private folder for its name): said once,
    // since a second start would open a second window on the same settings file.
    void TellNotFoundByLaterStarts();

Q_SIGNALS:
    // A change is about to be saved (not the save at close): a handler may still close
    // the window without saving.
    void Saving();
    // A save found the settings file changed by someone else since this window read or
    // wrote it, and left it as it is. Unless a handler closes the window, it then shows
    // the clocks as the file has them.
    void SettingsChangedElsewhere();

protected:
    // The start-up step, run once by the constructor when the window's parts are made.
    void Loaded();
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The title strip's tooltip says where the commands and the date are: a newcomer
    // tries the title strip first, where a right click opens no menu.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The wheel over the row, and +, -, PgUp, PgDn on a clock, move the shown time;
    // Escape and a middle click bring it back to now.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreatePopup();
    void CreateDesktopMenu();  // forms/DesktopItems.cpp
    void ClockRightClick(QObject* Sender);
    // The row the zone dialog opens on for the clock: its own zone, else the system's.
    int ZoneToOpenOn(const TMyQorClock& clock);
    // The window takes the row's size, below the title strip.
    void FitToRow();
    // Greys out "Add clock" once the row holds as many clocks as a window shows.
    void LimitAdding();

    // Something the settings file or the window's state holds changed: saved soon.
    void ClocksChanged();
    void SaveClocks(bool closing);
    void RestoreClocks();
    // The added clocks as the settings file has them now, in place of the window's.
    void ReloadClocks();
    // The end of the clocks' life with the window: no save is pending or made after.
    void ReleaseClocks();
    // A warning in a message box over the window; one from before the window shows
    // waits until it does, so that it stands above the window rather than under it.
    void Tell(const QString& text);

    // The time-shift preview's look (forms/ShiftPreview.cpp).
    void ShowShift(std::chrono::minutes shift);

    TClockFormSetup FSetup;
    TZoneService* FZones;
    TClockSaver* FSaver;
    TTimeShift* FTimeShift;
    TClockRow* FRow = nullptr;
    TWindowDrag FDrag;  // by the title strip
    // The clock the menu's commands act on: the one last right-clicked.
    TMyQorClock* FCurClock = nullptr;
    bool FClosed = false;   // closing: no command, tick or save has work left
    bool FStarted = false;  // placed and shown: moves are the user's
    bool FAllWorkspaces = false;
    std::vector<QString> FUntold;  // warnings waiting for the window to show
    int FWheelRest = 0;            // eighths of a degree turned short of a notch
};

}  // namespace vt
