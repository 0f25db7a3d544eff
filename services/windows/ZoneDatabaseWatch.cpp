// The registry's zone database: its key and every key below it are watched as a whole
// from the start, and the event loop waits on the watch's event.
#include "services/ZoneDatabaseWatch.h"

#include <QtCore/QWinEventNotifier>
#include <chrono>

namespace vt {

TZoneDatabaseWatch::TZoneDatabaseWatch(QString, QObject* parent)
    : QObject(parent), FRegistry(std::make_unique<TRegistryZoneWatch>()) {
    if (!FRegistry->Watching()) {
        return;  // no change will be told: clocks keep the rules they have
    }
    auto* notifier = new QWinEventNotifier(FRegistry->Event(), this);
    connect(notifier, &QWinEventNotifier::activated, this, [this] {
        if (FRegistry->Changed()) {
            FChangedAt = std::filesystem::file_time_type::clock::now();
            Q_EMIT Changed();
        }
    });
}

void TZoneDatabaseWatch::Watch(const TTimeZoneList&) {}

bool TZoneDatabaseWatch::ChangedSince(std::filesystem::file_time_type moment) const {
    return FChangedAt && *FChangedAt >= moment - std::chrono::seconds(1);
}

}  // namespace vt
