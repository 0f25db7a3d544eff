// What Qt does not get right for an X11 top-level window under every window manager.
#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QPoint>
#include <QtGui/QWindow>
#include <optional>

namespace vt {

// Sends the _NET_WM_STATE request to add or remove _NET_WM_STATE_ABOVE for the
// mapped `window`. False when the application does not run on X11.
bool RequestNetWmAbove(QWindow* window, bool above);

// Asks the window manager to raise and activate the mapped `window`, as a pager or task
// bar does: a request "from an application" is what focus-stealing prevention refuses,
// yet this one answers the user's own start of the program. False off X11.
bool RequestNetActiveWindow(QWindow* window);

// Puts the window on every workspace (EWMH _NET_WM_DESKTOP 0xFFFFFFFF), or back on the
// current one alone. False off X11.
bool RequestAllWorkspaces(QWindow* window, bool all);

// Where the window's top left corner really is on the screen, as the X server says;
// nullopt off X11. Qt's own record can be left at 0,0 when a window manager takes in a
// window that was positioned after its native window was made.
std::optional<QPoint> X11ScreenPosition(QWindow* window);

// Puts Qt's record of the window's position right where it has gone stale: asks the
// window manager to move the window where it already is, which it answers with the
// window's true place. Does nothing off X11 or when the record is right; true when it
// asked.
bool SyncX11Position(QWindow* window);

// Tells when the window manager changes a window's _NET_WM_STATE (its layer menu, a
// keyboard shortcut): AboveChanged says whether the window is now above others. The
// window is of fixed size: fullscreen and maximised states are asked away again.
// Placed tells of every reparenting and configuring of the window, before Qt hears.
class TX11StateWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    TX11StateWatch(QWindow* window, QObject* parent);
    ~TX11StateWatch() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void AboveChanged(bool above);
    void Placed();

private:
    QWindow* FWindow;
};

}  // namespace vt
