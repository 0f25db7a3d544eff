#include "services/ZoneDatabaseWatch.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vt {

namespace {

// What tells a folder from another one put at its name later; empty if there is none.
QString FolderIdentity(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return QString::number(info.st_dev) + u':' + QString::number(info.st_ino);
#else
    const QFileInfo folder(path);
    return folder.isDir() ? QString::number(folder.birthTime().toMSecsSinceEpoch()) : QString();
#endif
}

}  // namespace

TZoneDatabaseWatch::TZoneDatabaseWatch(QString zoneinfoDir, QObject* parent)
    : QObject(parent),
      FDir(std::move(zoneinfoDir)),
      FAbove(QFileInfo(FDir).absolutePath()),
      FWatcher(new QFileSystemWatcher(this)) {
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        // The folder above changes with every package that installs there: it matters
        // only when another folder now stands at the database's name.
        if (path == FAbove && FolderIdentity(FDir) == FWatched.value(FDir)) {
            return;
        }
        Q_EMIT Changed();
    });
}

void TZoneDatabaseWatch::Watch(const TTimeZoneList& zones) {
    // A watch follows a folder, not its name: a folder moved away stays watched where
    // it went. So a name whose folder is no longer the one watched is watched anew.
    QStringList watching = FWatcher->directories();
    QStringList moved;
    for (const QString& path : watching) {
        if (FolderIdentity(path) != FWatched.value(path)) {
            moved.append(path);
            FWatched.remove(path);
        }
    }
    if (!moved.isEmpty()) {
        FWatcher->removePaths(moved);
        watching = FWatcher->directories();
    }

    QSet<QString> wanted{FAbove, FDir};
    for (const auto& zone : zones) {
        wanted.insert(QFileInfo(FDir + u'/' + QString::fromStdString(zone->KeyName)).path());
    }
    for (const QString& path : watching) {
        wanted.remove(path);
    }
    QStringList missing;
    for (const QString& path : wanted) {
        const QString identity = FolderIdentity(path);
        if (!identity.isEmpty()) {
            missing.append(path);
            FWatched.insert(path, identity);
        }
    }
    if (!missing.isEmpty()) {
        FWatcher->addPaths(missing);
    }
}

bool TZoneDatabaseWatch::ChangedSince(std::filesystem::file_time_type moment) const {
    const std::filesystem::file_time_type since = moment - std::chrono::seconds(1);
    for (const QString& path : FWatcher->directories()) {
        if (path == FAbove) {
            continue;  // other packages' files: a database put there whole is its own folder
        }
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path.toStdString(), error);
        if (error || written >= since) {
            return true;
        }
    }
    return false;
}

}  // namespace vt
