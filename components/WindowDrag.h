// Moving a borderless window by the pointer, as a title bar does, and, where asked,
// with its edges drawn to the screens' edges and to other windows' within reach. To
// snap on X11 and Windows the program moves the window itself: handed to the window
// manager, the move would neither snap nor tell when it ends. A Wayland compositor places windows
// itself, those of Xwayland included, and ignores a client's moves: there the move is handed to it,
// and snaps as the compositor's own moves do.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace vt {

// Whether the desktop is a Wayland session, whichever way Qt reaches it.
bool InWaylandSession();

class TWindowDrag {
public:
    // The frames of the windows to line up with, `own` left out.
    using TOtherWindows = std::function<std::vector<QRect>(const QWindow* own)>;

    explicit TWindowDrag(QWidget& window, TOtherWindows otherWindows = {},
                         bool compositorPlaces = InWaylandSession());

    // A press at `pointer` (on the screen) starts a drag; each move of the pointer then
    // moves the window by as much, snapped, until End. Where the window manager takes
    // the drag over (a Wayland compositor always, others when not snapping), Follow has
    // nothing to do.
    void Start(QPoint pointer);
    // False when no drag is on.
    bool Follow(QPoint pointer);
    void End();
    bool Active() const { return FGrip.has_value(); }

    // Off, the window manager moves the window where it can, as for any title bar, and
    // the window goes where the pointer takes it.
    void SetSnapping(bool snap) { FSnapping = snap; }
    bool Snapping() const { return FSnapping; }

private:
    QWidget& FWindow;
    TOtherWindows FOtherWindows;
    bool FCompositorPlaces;
    bool FSnapping = false;
    std::optional<QPoint> FGrip;  // the pointer's place within the frame
    // Read once a drag: the screens and windows do not move under it.
    std::vector<QRect> FAreas;
    std::vector<QRect> FOthers;
};

}  // namespace vt
