/*
 * Watches the folders that hold the listed zones' files and passes their changes on to OnChange.
 * ChangedSince compares the same folders' write times with a given moment.
 */
#include "forms/ZoneDatabaseWatch.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSet>

namespace vt {

TZoneDatabaseWatch::TZoneDatabaseWatch(QString zoneinfoDir, QObject* parent)
    : QObject(parent), dir_(std::move(zoneinfoDir)), watcher_(new QFileSystemWatcher(this)) {
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (OnChange) {
            OnChange();
        }
    });
}

void TZoneDatabaseWatch::Watch(const TTimeZoneList& zones) {
    QSet<QString> wanted{dir_};
    for (const auto& zone : zones) {
        // path() drops the file name: Europe/Paris adds the Europe folder, once for all its zones.
        wanted.insert(QFileInfo(dir_ + u'/' + QString::fromStdString(zone->KeyName)).path());
    }
    // Folders already watched are left out, so repeated calls add only new ones.
    for (const QString& path : watcher_->directories()) {
        wanted.remove(path);
    }
    QStringList missing;
    for (const QString& path : wanted) {
        if (QFileInfo::exists(path)) {
            missing.append(path);
        }
    }
    if (!missing.isEmpty()) {
        watcher_->addPaths(missing);
    }
}

bool TZoneDatabaseWatch::ChangedSince(std::filesystem::file_time_type moment) const {
    // A write up to one second before the moment counts as a change too.
    const std::filesystem::file_time_type since = moment - std::chrono::seconds(1);
    for (const QString& path : watcher_->directories()) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path.toStdString(), error);
        // A folder whose time cannot be read counts as changed.
        if (error || written >= since) {
            return true;
        }
    }
    return false;
}

}  // namespace vt
