#include "SettingsLocation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include "AtomicFile.h"

namespace vt {

QString DefaultSettingsPath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    if (IsWritableDirectory(programDir.toStdString())) {
        return programDir + QStringLiteral("/VtClock.cfg");
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/VtClock.cfg");
}

}  // namespace vt
