// The row of clocks and its commands: the local clock at the right end, added clocks
// to its left, newest first; the clocks restored at start and saved after each change.
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "core/io/AtomicFile.h"
#include "forms/Application.h"
#include "forms/DialogText.h"
#include "forms/Main.h"
#include "forms/Translations.h"
#include "forms/WindowState.h"

namespace vt {

namespace {

const QColor clBlue(0, 0, 255);
const QColor clYellow(255, 255, 0);

// Yellow bold text on blue.
void SetLook(TMyQorClock* clock) {
    clock->SetColor(clBlue);
    clock->SetFontColor(clYellow);
    QFont font = clock->font();
    font.setBold(true);
    clock->setFont(font);
}

}  // namespace

void TClockForm::CreateLocalClock() {
    FLocalClock = new TMyQorClock(this);
    SetLook(FLocalClock);
    FLocalClock->show();
    FLocalClock->resize(kLocalClockWidth, FLocalClock->height());
    FLocalClock->SetAlign(TAlign::alLeft);
    FLocalClock->ShowSeconds = true;
    FLocalClock->LocalTime = true;
    FinishSetUp(FLocalClock);
}

void TClockForm::AddItemClick(QObject*) {
    if (!FClocks) {
        return;  // the window is closing
    }
    auto* clock = new TMyQorClock(this, false);  // the main timer ticks it
    clock->show();
    SetLook(clock);
    clock->resize(kAddedClockWidth, clock->height());
    SetClientWidth(ClientWidth() + kAddedClockWidth);
    clock->SetAlign(TAlign::alLeft);
    clock->ShowSeconds = false;
    clock->LocalTime = true;
    FinishSetUp(clock);
    FClocks->push_back(clock);
    LimitAdding();
}

void TClockForm::LimitAdding() {
    AddItem->setEnabled(FClocks && FClocks->size() < kMostClocks);
}

// Both kinds of clock end their set-up alike: alias, menu, tooltip, the right-click
// handler, and the first text.
void TClockForm::FinishSetUp(TMyQorClock* clock) {
    clock->Hint = LocalTimeAlias();
    clock->PopupMenu = Popup;
    clock->ShowHint = true;
    clock->ParentShowHint = false;
    connect(clock, &TMyQorClock::RightClicked, this, [this, clock] { ClockRightClick(clock); });
    if (FRestoring) {
        return;  // named and given its text once its zone is set
    }
    NameForReaders(clock);
    clock->UpdateTime();
    clock->repaint();
}

void TClockForm::RemoveItemClick(QObject*) {
    if (FCurClock == nullptr || FCurClock == FLocalClock || !FClocks) {
        return;
    }
    TMyQorClock* clock = FCurClock;
    FClocks->erase(std::find(FClocks->begin(), FClocks->end(), clock));
    ForgetRecord(clock);
    clock->setParent(nullptr);
    AlignControls(nullptr);
    SetClientWidth(ClientWidth() - kAddedClockWidth);
    delete clock;
    FCurClock = nullptr;
    LimitAdding();
    ClocksChanged();
}

void TClockForm::FormatItemClick(QObject*) {
    if (FCurClock == nullptr) {
        return;
    }
    FCurClock->AM_PM = !FCurClock->AM_PM;
    FCurClock->UpdateTime();
    ClocksChanged();  // the local clock's choice is kept with the window's state
}

void TClockForm::MainTimerTimer(QObject*) {
    if (!FClocks) {
        return;
    }
    RefreshZoneRules();
    for (TMyQorClock* clock : *FClocks) {
        clock->UpdateTime();
    }
}

TTimeZoneInfo* TClockForm::ZoneOf(const TMyQorClock& clock) const {
    const bool listed = !clock.LocalTime && clock.Tag >= 0 &&
                        static_cast<std::size_t>(clock.Tag) < FTimeZones.size();
    return listed ? FTimeZones[clock.Tag].get() : nullptr;
}

void TClockForm::NameForReaders(TMyQorClock* clock) {
    const TTimeZoneInfo* listed = ZoneOf(*clock);
    const auto kept = FKeptRecords.find(clock);
    if (!listed && kept == FKeptRecords.end()) {
        clock->SetReaderName(LocalTimeAlias());
        return;
    }
    QString zone = QString::fromStdString(listed ? listed->KeyName : kept->second.zoneName);
    if (!clock->Unavailable().isEmpty()) {
        zone = zone.isEmpty() ? tr("zone unavailable") : tr("%1, unavailable").arg(zone);
    }
    clock->SetReaderName(clock->Hint.isEmpty() ? zone : clock->Hint + QStringLiteral(", ") + zone);
}

void TClockForm::ShowZoneState(TMyQorClock* clock) {
    QString reason;
    if (const auto kept = FKeptRecords.find(clock); kept != FKeptRecords.end()) {
        const TSavedClock& record = kept->second;
        const QString zone = QString::fromStdString(!record.zoneName.empty() ? record.zoneName
                                                    : !record.indexText.empty()
                                                        ? "#" + record.indexText
                                                        : "#" + std::to_string(record.zoneIndex));
        reason = tr("The zone %1 is not in this system's zone database. The clock is kept "
                    "for when it is back.")
                     .arg(zone);
    } else if (const TTimeZoneInfo* listed = ZoneOf(*clock); listed && listed->Unreadable) {
        reason = tr("The zone file of %1 cannot be read. The clock shows the time again "
                    "once it can.")
                     .arg(QString::fromStdString(listed->KeyName));
    }
    clock->SetUnavailable(reason);
    NameForReaders(clock);
}

void TClockForm::ForgetRecord(TMyQorClock* clock) {
    FKeptRecords.erase(clock);
    FUnsureZones.erase(clock);
}

void TClockForm::ClockRightClick(QObject* Sender) {
    FCurClock = static_cast<TMyQorClock*>(Sender);
    const bool added = FCurClock != FLocalClock;
    RemoveItem->setEnabled(added);
    SelectTZItem->setEnabled(added);
    if (added) {
        PrepareZoneSearch();
    }
}

void TClockForm::AlignControls(QWidget* aligning) {
    if (FRestoring) {
        return;  // restoring: the row is placed once, at the end
    }
    Image1->setGeometry(0, 0, ClientWidth(), kTitleHeight);
    PlaceSideBySide(AlignOrder(*this, aligning), height());
}

void TClockForm::PlaceRow() {
    // Where aligning each clock as it came would have put it: the newest at the left
    // end, the local clock at the right.
    Image1->setGeometry(0, 0, ClientWidth(), kTitleHeight);
    std::vector<TQorClock*> row(FClocks->rbegin(), FClocks->rend());
    row.push_back(FLocalClock);
    PlaceSideBySide(row, height());
}

void TClockForm::ClocksChanged() {
    if (!FClocks || FRestoring || FSaveTimer->isActive()) {
        return;  // closing, starting, or a save is on its way already
    }
    const std::chrono::milliseconds since =
        FLastSave.isValid() ? std::chrono::milliseconds(FLastSave.elapsed()) : kSaveSpacing;
    FSaveTimer->start(std::max(std::chrono::milliseconds(0), kSaveSpacing - since));
}

void TClockForm::SaveClocks(bool closing) {
    if (!closing) {
        Q_EMIT Saving();
    }
    if (!FClocks) {
        return;  // saved already: the window closed before, or a handler closed it
    }
    FLastSave.start();
    std::vector<TSavedClock> saved;
    for (const TMyQorClock* clock : *FClocks) {
        if (const auto kept = FKeptRecords.find(clock); kept != FKeptRecords.end()) {
            saved.push_back(kept->second);
            saved.back().amPm = clock->AM_PM;
        } else if (!clock->LocalTime) {  // a clock never given a zone is not kept
            const TTimeZoneInfo* listed = ZoneOf(*clock);
            TSavedClock record{clock->Tag, clock->AM_PM, AliasToSave(clock->Hint).toStdString(),
                               listed ? listed->KeyName : std::string()};
            record.zoneUnsure = FUnsureZones.count(clock) != 0;
            saved.push_back(std::move(record));
        }
    }
    const TSettingsStore::TSaveResult result = FStore.Save(saved, FTimeZones);
    if (result.changedElsewhere) {
        std::fprintf(stderr,
                     "vtclock: %s was changed by another program since the clock read it; "
                     "it is left as it is\n",
                     qPrintable(FStore.Path()));
        if (!closing) {
            Q_EMIT SettingsChangedElsewhere();
            if (FClocks) {
                ReloadClocks();
                Tell(tr("The clocks were changed outside this window since it read them: by "
                        "another copy of %1, or in the file %2 itself. The window now shows "
                        "the clocks as saved there; its own last change was not saved.")
                         .arg(QStringLiteral("Vantri.Clock"), LeftToRight(FStore.Path())));
            }
        }
        return;
    }
    if (result.saved && FStarted) {
        std::string state = WriteWindowState({pos(), OnTop->isChecked(), FLocalClock->AM_PM});
        if (state != FWindowStateWritten &&
            WriteFileAtomically(WindowStatePath(), state, TLinks::kReplace) ==
                TWriteOutcome::kWritten) {
            FWindowStateWritten = std::move(state);
        }
    }
    if (result.saved) {
        FSaveFailure.clear();
        return;
    }
    std::fprintf(stderr, "vtclock: the clocks were not saved to %s: %s\n",
                 qPrintable(FStore.Path()), qPrintable(result.reason));
    // Told once for each cause; kept in memory and tried again at the next change. At
    // close there is no one left to tell but the terminal.
    if (!closing && result.reason != FSaveFailure) {
        FSaveFailure = result.reason;
        Tell(tr("The clocks could not be saved to %1.\n\n%2\n\nThey are kept while the "
                "clock runs, and saving is tried again at the next change.")
                 .arg(LeftToRight(FStore.Path()), result.reason));
    }
}

void TClockForm::ReloadClocks() {
    for (TMyQorClock* clock : *FClocks) {
        ForgetRecord(clock);
        delete clock;
    }
    FClocks->clear();
    FCurClock = nullptr;
    SetClientWidth(kLocalClockWidth);
    FStore = TSettingsStore({FStore.Path(), FStore.Path()});
    RestoreClocks();
}

void TClockForm::LeaveToAnotherCopy() {
    FSaveTimer->stop();
    FClocks.reset();  // nothing of this window's is saved
    Tell(tr("Another copy of %1 has taken over these clocks. This copy closes without "
            "saving; the other one comes to the front.")
             .arg(QStringLiteral("Vantri.Clock")));
    close();
}

void TClockForm::Tell(const QString& text) {
    if (!isVisible()) {
        FUntold.push_back(text);
        return;
    }
    Application::MessageBox(this, text, QStringLiteral("Vantri.Clock"),
                            Application::MB_ICONWARNING);
}

void TClockForm::RestoreClocks() {
    const std::vector<TSettingsStore::TRestored> restored =
        FStore.Restore(FTimeZones, FZoneRules ? FZoneRules->Dir() : std::string(), kMostClocks);
    FDeferredWidth = width();
    FRestoring = true;
    std::size_t unsure = 0;
    std::size_t missing = 0;
    for (const auto& [saved, zone] : restored) {
        AddItemClick(this);
        TMyQorClock* clock = FClocks->back();
        clock->AM_PM = saved.amPm;
        clock->LocalTime = false;
        clock->Hint = AliasToShow(QString::fromStdString(saved.alias));
        if (zone) {
            clock->FTimeZone = FTimeZones[*zone]->TZI;
            clock->Tag = static_cast<int>(*zone);
            if (saved.zoneUnsure) {
                FUnsureZones.insert(clock);
                ++unsure;
            }
        } else {
            clock->Tag = -1;
            FKeptRecords[clock] = saved;
            ++missing;
        }
        ShowZoneState(clock);
        clock->UpdateTime();
    }
    FRestoring = false;
    SetClientWidth(FDeferredWidth);
    PlaceRow();
    LimitAdding();

    if (missing > 0) {
        std::fprintf(stderr,
                     missing == 1
                         ? "vtclock: %zu saved clock has a zone that is not in the zone "
                           "database; it shows dashes and is kept in the settings file\n"
                         : "vtclock: %zu saved clocks have a zone that is not in the zone "
                           "database; they show dashes and are kept in the settings file\n",
                     missing);
    }
    if (FStore.KeptAside() > 0) {
        Tell(tr("The settings file holds %1 clocks; a window shows at most %2. The first %2 "
                "are shown, and the others are kept in the file as they are.")
                 .arg(restored.size() + FStore.KeptAside())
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
