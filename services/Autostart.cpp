/*
 * Switches starting at login on and off by creating or deleting a single file, whose presence is
 * the whole state: nothing is remembered in the program. The query and the switch take its
 * location from the same function, so they agree on each platform.
 */
#include "services/Autostart.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace vt {

QString AutostartPath() {
#ifdef Q_OS_WIN
    // "Programs" of the Start menu; Startup is within it.
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
           QStringLiteral("/Startup/Vantri.Clock.lnk");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/vtclock.desktop");
#endif
}

bool AutostartEnabled() {
    return QFileInfo::exists(AutostartPath());
}

QString AutostartExec(const QString& program) {
    // A quoted argument escapes ", `, $ and \ with a backslash; a literal % is %%.
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        // /opt/50%/clock comes out as "/opt/50%%/clock", with the quotes; a space needs no escape
        // inside them.
        quoted += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    return u'"' + quoted + u'"';
}

bool SetAutostart(bool enabled, const QString& program) {
    const QString path = AutostartPath();
    if (!enabled) {
        // An entry already gone counts as success, so switching off twice still returns true.
        return !QFileInfo::exists(path) || QFile::remove(path);
    }
    const QString target = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
#ifdef Q_OS_WIN
    // link() does not overwrite, so an older shortcut has to go before the new one is made.
    QFile::remove(path);
    return QFile::link(target, path);  // a shortcut, on Windows
#else
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Vantri.Clock\n"
                              "Exec=%1\n"
                              "Icon=vtclock\n"
                              "Terminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(AutostartExec(target));
    file.write(entry.toUtf8());
    // commit() also fails when the write before it did, so this one result covers both; until it
    // succeeds, an existing entry stays as it was.
    return file.commit();
#endif
}

}  // namespace vt
