/*
 * Decides through the process environment alone, so a second call finds the variable set and
 * returns false.
 */
#include "app/EventLoop.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace vt {

bool PreferQtEventLoop() {
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) {
        return false;
    }
    qputenv("QT_NO_GLIB", "1");
    return true;
}

}  // namespace vt
