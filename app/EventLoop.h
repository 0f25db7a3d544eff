// How the program's event loop is chosen.
#pragma once

namespace vt {

// Called before the application object exists: Qt's own event loop rather than GLib's.
// GLib's writes to its wake-up descriptor once for every posted event, and every new
// widget posts one, which made restoring many clocks twice as slow. True when it chose;
// a QT_NO_GLIB the user set is left alone.
bool PreferQtEventLoop();

}  // namespace vt
