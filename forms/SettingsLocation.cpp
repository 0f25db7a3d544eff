#include "forms/SettingsLocation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include "core/io/AtomicFile.h"

namespace vt {

namespace {

// The system's program folders (/usr and below, /bin, /sbin) hold no user's files,
// even where the user, being root, could write there.
bool IsSystemFolder(const QString& dir) {
    return dir.startsWith(QStringLiteral("/usr/")) || dir == QStringLiteral("/bin") ||
           dir == QStringLiteral("/sbin");
}

}  // namespace

TSettingsPaths DefaultSettingsPaths() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + QStringLiteral("/VtClock.cfg");
    if (!IsSystemFolder(programDir) && IsWritableDirectory(programDir.toStdString())) {
        return {besideProgram, besideProgram};
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/VtClock.cfg");
    const bool userHasOne = PathExists(user.toStdString());
    return {userHasOne || !PathExists(besideProgram.toStdString()) ? user : besideProgram, user};
}

}  // namespace vt
