// Tells when the installed zone database changes on disk, as a package update does by
// putting new files in place. inotify underneath: no timer, no wake-up while idle.
#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <functional>

#include "TimeZones.h"

namespace vt {

class TZoneDatabaseWatch : public QObject {
public:
    TZoneDatabaseWatch(QString zoneinfoDir, QObject* parent);

    // Watches the database's folder, and the folder and file of every zone listed: a
    // file replaced by a rename shows in its folder, one rewritten in place in itself.
    // Called again after a change, since a replaced file is a new file.
    void Watch(const TTimeZoneList& zones);

    std::function<void()> OnChange;

private:
    QString dir_;
    QFileSystemWatcher* watcher_;
};

}  // namespace vt
