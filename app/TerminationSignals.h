// How the system asks the program to end, turned into a close of its window, so the
// clocks are saved as after "&Close".
#pragma once

#include <QtWidgets/QWidget>

namespace vt {

// SIGTERM, SIGINT and SIGHUP on POSIX systems; nothing elsewhere, where the end of the
// session reaches the window through Qt's session manager.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace vt
