#include "SettingsLocation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include "AtomicFile.h"

namespace vt {

TSettingsPaths DefaultSettingsPaths() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + QStringLiteral("/VtClock.cfg");
    if (IsWritableDirectory(programDir.toStdString())) {
        return {besideProgram, besideProgram};
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/VtClock.cfg");
    const bool userHasOne = PathExists(user.toStdString());
    return {userHasOne || !PathExists(besideProgram.toStdString()) ? user : besideProgram, user};
}

}  // namespace vt
