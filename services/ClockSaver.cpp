/*
 * Spaces out the writing of the clocks and passes the outcome on. Schedule only arms a one-shot
 * timer; when it fires, Due asks the listener to call Save with the current clocks, since none are
 * held here. Save goes through the settings store first and touches the window's state file only
 * after the store reports success.
 */
#include "services/ClockSaver.h"

#include <QtCore/QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/io/AtomicFile.h"

namespace vt {

TClockSaver::TClockSaver(TSettingsPaths paths, TSteadyNow now, QObject* parent)
    : QObject(parent),
      FStore(std::move(paths)),
      FNow(now ? std::move(now) : [] { return std::chrono::steady_clock::now(); }),
      FTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TClockSaver::Due);
}

void TClockSaver::StartOver() {
    // A new store drops the digests, the records kept aside and the refusal to replace an
    // unreadable file, all of which belonged to the earlier read.
    FStore = TSettingsStore({FStore.Path(), FStore.Path()});
}

void TClockSaver::Schedule() {
    if (FTimer->isActive()) {
        // Restarting the timer here would let a steady stream of changes put the save off for
        // ever.
        return;  // a save is on its way already
    }
    using std::chrono::milliseconds;
    const milliseconds since =
        FLastSave ? std::chrono::duration_cast<milliseconds>(FNow() - *FLastSave) : kSaveSpacing;
    // A last save 300 ms ago leaves 700 ms to wait; one 5 s ago gives -4000, clamped to 0. With no
    // save yet, the wait is 0 too.
    FDelay = std::clamp(kSaveSpacing - since, milliseconds(0), kSaveSpacing);
    FTimer->start(FDelay);
}

void TClockSaver::Cancel() {
    FTimer->stop();
}

bool TClockSaver::Pending() const {
    return FTimer->isActive();
}

std::string TClockSaver::WindowStatePath() const {
    return FStore.Path().toStdString() + kWindowStateSuffix;
}

std::optional<TWindowState> TClockSaver::ReadWindowState() {
    const std::optional<std::string> text = ReadWholeFile(WindowStatePath());
    // A missing file is remembered as empty text.
    FWindowStateWritten = text.value_or(std::string());
    return text ? vt::ReadWindowState(*text) : std::nullopt;
}

TClockSaver::TOutcome TClockSaver::Save(const std::vector<TSavedClock>& clocks,
                                        const TTimeZoneList& zones,
                                        const std::optional<TWindowState>& window, bool closing) {
    FTimer->stop();
    // Noted before the outcome is known, so retries after a failure are spaced as well.
    FLastSave = FNow();
    const TSettingsStore::TSaveResult result = FStore.Save(clocks, zones);
    if (result.changedElsewhere) {
        std::fprintf(stderr,
                     "vtclock: %s was changed by another program since the clock read it; "
                     "it is left as it is\n",
                     qPrintable(FStore.Path()));
        return TOutcome::kChangedElsewhere;
    }
    if (result.saved) {
        // Once a save succeeds, the same cause is news again if it returns.
        FToldFailure.clear();
        if (window) {
            std::string state = WriteWindowState(*window);
            if (state != FWindowStateWritten &&
                WriteFileAtomically(WindowStatePath(), state, TLinks::kReplace,
                                    FStore.Path().toStdString()) == TWriteOutcome::kWritten) {
                // Updated only after a successful write; otherwise the next save still sees a
                // difference and tries again.
                FWindowStateWritten = std::move(state);
            }
        }
        return TOutcome::kSaved;
    }
    std::fprintf(stderr, "vtclock: the clocks were not saved to %s: %s\n",
                 qPrintable(FStore.Path()), qPrintable(result.reason));
    if (!closing && result.reason != FToldFailure) {
        FToldFailure = result.reason;
        Q_EMIT Failed(result.reason);
    }
    return TOutcome::kFailed;
}

}  // namespace vt
