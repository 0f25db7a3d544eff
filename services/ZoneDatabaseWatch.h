// Tells when the installed zone database changes on disk, as a package update does by
// putting new files in place. inotify underneath: no timer, no wake-up while idle. On
// Windows the registry's key is watched instead (services/windows/ZoneDatabaseWatch.cpp).
#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/TimeZones.h"
#ifdef Q_OS_WIN
#include "core/rules/RegistryZoneWatch.h"
#endif

namespace vt {

class TZoneDatabaseWatch : public QObject {
    Q_OBJECT

public:
    TZoneDatabaseWatch(QString zoneinfoDir, QObject* parent);

    // Watches the database's folder, the one above it, and the folders of the zones
    // listed (some twenty, where watching every file would cost start-up a watch for
    // each of 400 files): a package update puts each new file in place by a rename,
    // which its folder tells. Called again after a change: a folder replaced, or the
    // whole database, is watched anew.
    void Watch(const TTimeZoneList& zones);

    // Whether a watched folder changed at or after `moment`, or a second before it:
    // file times lag the clock by up to a kernel tick.
    bool ChangedSince(std::filesystem::file_time_type moment) const;

Q_SIGNALS:
    // Something of the database changed: reread it, and call Watch again.
    void Changed();

private:
#ifdef Q_OS_WIN
    std::unique_ptr<TRegistryZoneWatch> FRegistry;
    std::optional<std::filesystem::file_time_type> FChangedAt;
#else
    QString FDir;
    QString FAbove;  // the folder that holds the database
    QFileSystemWatcher* FWatcher;
    QHash<QString, QString> FWatched;  // each watched name: the folder watched there
#endif
};

}  // namespace vt
