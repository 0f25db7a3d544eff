// The window's side of its settings file: the added clocks restored at start, written
// as records after each change, and taken up again when another copy changed the file.
#include <cstdio>
#include <utility>

#include "forms/Application.h"
#include "forms/DialogText.h"
#include "forms/Main.h"

namespace vt {

// Changes are only scheduled here; the saver's Due signal later calls SaveClocks(false). Once
// ReleaseClocks has set FClosed, nothing new can be queued behind its Cancel.
void TClockForm::ClocksChanged() {
    if (!FClosed) {
        FSaver->Schedule();
    }
}

void TClockForm::SaveClocks(bool closing) {
    if (!closing) {
        Q_EMIT Saving();
    }
    // Tested after the signal, not before it, because a handler of Saving may have closed the
    // window in the meantime.
    if (FClosed) {
        return;  // saved already: the window closed before, or a handler closed it
    }
    // Until PlaceAtStart has finished, the position and menu ticks are not yet the user's, so no
    // window state is handed over.
    const std::optional<TWindowState> window =
        FStarted ? std::optional<TWindowState>({pos(), OnTop->isChecked(),
                                                FRow->LocalClock()->AM_PM, FRow->NamesShown(),
                                                FAllWorkspaces, FDrag.Snapping(), OpacityPercent()})
                 : std::nullopt;
    const auto outcome = FSaver->Save(FRow->SavedRecords(), FZones->Zones(), window, closing);
    if (outcome != TClockSaver::TOutcome::kChangedElsewhere || closing) {
        return;
    }
    Q_EMIT SettingsChangedElsewhere();
    // The signal's handler may have closed the window; reloading would then fill a row already
    // released.
    if (!FClosed) {
        ReloadClocks();
        Tell(tr("The clocks were changed outside this window since it read them: by "
                "another copy of %1, or in the file %2 itself. The window now shows "
                "the clocks as saved there; its own last change was not saved.")
                 .arg(NameInSentence(QStringLiteral("Vantri.Clock")), LeftToRight(SettingsPath())));
    }
}

// The menu's clock is forgotten first, since the restore puts the file's clocks in place of the
// added ones and the pointer could outlive its clock.
void TClockForm::ReloadClocks() {
    FCurClock = nullptr;
    FSaver->StartOver();
    RestoreClocks();
}

// Releasing first sets FClosed, so the save that close() makes through FormClose returns early and
// leaves the other copy's file alone.
void TClockForm::LeaveToAnotherCopy() {
    ReleaseClocks();  // nothing of this window's is saved
    Tell(tr("Another copy of %1 has taken over these clocks. This copy closes without "
            "saving; the other one comes to the front.")
             .arg(QStringLiteral("Vantri.Clock")));
    close();
}

// Texts queued here are shown in order by showEvent. The restore made from the constructor relies
// on this, as the window is not visible by then.
void TClockForm::Tell(const QString& text) {
    if (!isVisible()) {
        FUntold.push_back(text);
        return;
    }
    Application::MessageBox(this, text, QStringLiteral("Vantri.Clock"),
                            Application::MB_ICONWARNING);
}

void TClockForm::TellNotFoundByLaterStarts() {
    Tell(
        tr("No private folder could be had for this clock's single-instance name, so "
           "another start of the clock will open a second window on the same settings "
           "file."));
}

void TClockForm::RestoreClocks() {
    const std::vector<TSettingsStore::TRestored> restored =
        FSaver->Store().Restore(FZones->Zones(), FZones->Dir(), kMostClocks);
    const auto [unsure, missing] = FRow->Restore(restored);
    // The number of clocks may have changed, so both the window's size and the "Add clock" command
    // are brought into line with the row.
    FitToRow();
    LimitAdding();

    // Missing zones are reported on stderr only, as the clocks' dashes already show them in the
    // window; the cases below would go unnoticed and get a box.
    if (missing > 0) {
        std::fprintf(stderr,
                     missing == 1
                         ? "vtclock: %zu saved clock has a zone that is not in the zone "
                           "database; it shows dashes and is kept in the settings file\n"
                         : "vtclock: %zu saved clocks have a zone that is not in the zone "
                           "database; they show dashes and are kept in the settings file\n",
                     missing);
    }
    if (FSaver->Store().KeptAside() > 0) {
        // With 20 clocks restored and 3 kept aside, %1 becomes 23. The second arg() fills both
        // places of %2.
        Tell(tr("The settings file holds %1 clocks; a window shows at most %2. The first %2 "
                "are shown, and the others are kept in the file as they are.")
                 .arg(restored.size() + FSaver->Store().KeptAside())
                 .arg(kMostClocks));
    }
    if (unsure > 0) {
        Tell(
            tr("The zone database has changed since the clocks were saved, and %n clock(s) "
               "could not be matched to their zone by name. Each shows the zone now at its "
               "saved position, which may be another zone: choose its zone again with "
               "\"Select TimeZone\".",
               nullptr, static_cast<int>(unsure)));
    }
}

}  // namespace vt
