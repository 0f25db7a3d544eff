// Where "VtClock.cfg" lives.
#pragma once

#include <QtCore/QString>

namespace vt {

// Beside the program file; where that folder cannot be written (a copy installed in a
// system folder), in the user's configuration folder for the program instead.
QString DefaultSettingsPath();

}  // namespace vt
