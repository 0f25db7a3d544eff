// "VtClock.cfg.window", beside the settings file: where the window was left and whether
// it stayed on top. The settings file itself holds clocks alone.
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

    friend bool operator==(const TWindowState&, const TWindowState&) = default;
};

std::string WriteWindowState(const TWindowState& state);
// nullopt for anything but a state this program wrote.
std::optional<TWindowState> ReadWindowState(std::string_view text);

}  // namespace vt
