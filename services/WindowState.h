// "VtClock.cfg.window", beside the settings file: where the window was left, whether it
// stayed on top, whether the local clock shows 12 hours, and whether names show under
// the clocks. The settings file itself
// holds added clocks alone.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

inline constexpr char kWindowStateSuffix[] = ".window";

struct TWindowState {
    QPoint position;  // the window's top left corner on the desktop
    bool topMost = true;
    bool localAmPm = false;
    bool showNames = false;  // names under the clocks

    friend bool operator==(const TWindowState&, const TWindowState&) = default;
};

std::string WriteWindowState(const TWindowState& state);
// nullopt for anything but a state this program wrote (also an earlier version, which
// kept no 12-hour or names choice).
std::optional<TWindowState> ReadWindowState(std::string_view text);

}  // namespace vt
