// When and where the window's clocks are written: a change is saved at once, but no
// sooner than kSaveSpacing after the last save, so a burst of changes is one write. A
// failure is told once for each cause; the clocks stay in memory, and the next change
// tries again.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/TimeZones.h"
#include "core/settings/SettingsFile.h"
#include "services/SettingsStore.h"
#include "services/WindowState.h"

class QTimer;

namespace vt {

inline constexpr std::chrono::milliseconds kSaveSpacing = std::chrono::seconds(1);

using TSteadyNow = std::function<std::chrono::steady_clock::time_point()>;

class TClockSaver : public QObject {
    Q_OBJECT

public:
    // `now` tells the spacing's time; by default the steady clock.
    TClockSaver(TSettingsPaths paths, TSteadyNow now, QObject* parent);

    TSettingsStore& Store() { return FStore; }
    const QString& Path() const { return FStore.Path(); }
    // The settings file is read again at the next restore, as at start.
    void StartOver();

    // Something saved changed: Due follows once the spacing allows.
    void Schedule();
    void Cancel();
    bool Pending() const;
    // How long the pending save was set to wait when it was scheduled.
    std::chrono::milliseconds Delay() const { return FDelay; }

    enum class TOutcome { kSaved, kFailed, kChangedElsewhere };
    // Writes the clocks and, once they are written, the window's state if it changed.
    // At close a failure is told on stderr alone: there is no one else left to tell.
    TOutcome Save(const std::vector<TSavedClock>& clocks, const TTimeZoneList& zones,
                  const std::optional<TWindowState>& window, bool closing);
    // The window's state as saved; also what the next save compares with.
    std::optional<TWindowState> ReadWindowState();

Q_SIGNALS:
    // The time for a scheduled save has come.
    void Due();
    // A save failed for a cause the user was not told of yet.
    void Failed(const QString& reason);

private:
    std::string WindowStatePath() const;

    TSettingsStore FStore;
    TSteadyNow FNow;
    QTimer* FTimer;
    std::optional<std::chrono::steady_clock::time_point> FLastSave;
    std::chrono::milliseconds FDelay{0};
    QString FToldFailure;  // the last failure the user was told of
    // What the window's state file holds, as read at start or last written.
    std::string FWindowStateWritten;
};

}  // namespace vt
