/*
 * Picks the folder for the settings from what the disk allows at the moment of the call. The
 * application object must exist and its name be set beforehand, as the user's folder is derived
 * from it.
 */
#include "services/SettingsLocation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>

#include "core/io/AtomicFile.h"
#include "core/io/ProgramFolders.h"

namespace vt {

TSettingsPaths DefaultSettingsPaths() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + QStringLiteral("/VtClock.cfg");
    if (!IsSystemProgramFolder(programDir.toStdString()) &&
        IsWritableDirectory(programDir.toStdString())) {
        return {besideProgram, besideProgram};
    }
#ifdef Q_OS_WIN
    // The user's roaming application data (%APPDATA%), which follows them between
    // machines, as a program's settings do there.
    const auto userFolder = QStandardPaths::AppDataLocation;
#else
    const auto userFolder = QStandardPaths::AppConfigLocation;
#endif
    const QString user =
        QStandardPaths::writableLocation(userFolder) + QStringLiteral("/VtClock.cfg");
    const bool userHasOne = PathExists(user.toStdString());
    // Reading falls back beside the program only if a file is there and the user has none; the
    // first save then creates the user's, which later starts read.
    return {userHasOne || !PathExists(besideProgram.toStdString()) ? user : besideProgram, user};
}

}  // namespace vt
