// Where "VtClock.cfg" lives.
#pragma once

#include <QtCore/QString>

namespace vt {

struct TSettingsPaths {
    QString read;   // where the clocks come from at start
    QString write;  // where they go at close
};

// Beside the program file. Where that folder cannot be written, or is a system folder
// (an installed copy in /usr/bin, or in C:\Program Files), the clocks go to the user's
// configuration folder for the program (on Windows, in %APPDATA%), and come from there
// once it holds a file, else from beside the program.
TSettingsPaths DefaultSettingsPaths();

}  // namespace vt
