// "VtClock.cfg.window", beside the settings file: where the window was left, whether it
// stayed on top, whether the local clock shows 12 hours, whether names show under the
// clocks, whether the window is on every workspace, whether a drag snaps it to edges,
// and how opaque it is. The settings
// file itself holds added clocks alone.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

inline constexpr char kWindowStateSuffix[] = ".window";

// How opaque the window can be made, in percent: from solid to half see-through.
inline constexpr int kOpacities[] = {100, 85, 70, 50};

struct TWindowState {
    QPoint position;  // the window's top left corner on the desktop
    bool topMost = true;
    bool localAmPm = false;
    bool showNames = false;      // names under the clocks
    bool allWorkspaces = false;  // on every workspace of the desktop
    bool snapToEdges = false;    // a drag settles it against nearby edges
    int opacityPercent = 100;    // one of kOpacities

    friend bool operator==(const TWindowState&, const TWindowState&) = default;
};

std::string WriteWindowState(const TWindowState& state);
// nullopt for anything but a state this program wrote (also an earlier version, which
// kept no 12-hour, names, workspace, snapping or opacity choice: those are as at a first
// start).
std::optional<TWindowState> ReadWindowState(std::string_view text);

}  // namespace vt
