// The row of clocks and its commands: the local clock at the right end, added clocks
// to its left, newest first.
#include <algorithm>

#include "forms/Application.h"
#include "forms/DialogText.h"
#include "forms/Main.h"
#include "forms/Translations.h"

namespace vt {

void TClockForm::CreateLocalClock() {
    FLocalClock = new TMyQorClock(this);
    SetClockLook(*FLocalClock, false);
    FLocalClock->show();
    FLocalClock->resize(kLocalClockWidth, FLocalClock->height());
    FLocalClock->SetAlign(TAlign::alLeft);
    FLocalClock->ShowSeconds = true;
    FLocalClock->LocalTime = true;
    FinishSetUp(FLocalClock);
}

void TClockForm::AddItemClick(QObject*) {
    if (!FClosed) {
        AddClock();
    }
}

TAddedClock& TClockForm::AddClock() {
    auto* clock = new TMyQorClock(this, false);  // the main timer ticks it
    clock->show();
    SetClockLook(*clock, FTimeShift->Active());
    clock->resize(kAddedClockWidth, clock->height());
    SetClientWidth(ClientWidth() + kAddedClockWidth);
    clock->SetAlign(TAlign::alLeft);
    clock->ShowSeconds = false;
    clock->LocalTime = true;
    FinishSetUp(clock);
    FClocks.push_back({clock});
    LimitAdding();
    if (!FRestoring) {
        SyncNames();
    }
    return FClocks.back();
}

TClockList TClockForm::Clocks() const {
    TClockList clocks;
    for (const TAddedClock& added : FClocks) {
        clocks.push_back(added.clock);
    }
    return clocks;
}

TAddedClock* TClockForm::Added(const TMyQorClock* clock) {
    const auto found =
        std::find_if(FClocks.begin(), FClocks.end(),
                     [clock](const TAddedClock& added) { return added.clock == clock; });
    return found != FClocks.end() ? &*found : nullptr;
}

void TClockForm::LimitAdding() {
    AddItem->setEnabled(!FClosed && FClocks.size() < kMostClocks);
}

// Both kinds of clock end their set-up alike: alias, menu, tooltip, the right-click
// handler, and the first text.
void TClockForm::FinishSetUp(TMyQorClock* clock) {
    clock->Hint = LocalTimeAlias();
    clock->PopupMenu = Popup;
    clock->ShowHint = true;
    clock->ParentShowHint = false;
    connect(clock, &TMyQorClock::RightClicked, this, [this, clock] { ClockRightClick(clock); });
    connect(clock, &TQorClock::MousePressed, this, [this](TMouseButton button) {
        if (button == TMouseButton::mbMiddle) {
            FTimeShift->End();
        }
    });
    if (FRestoring) {
        return;  // named and given its text once its zone is set
    }
    NameForReaders(clock);
    clock->UpdateTime();
    clock->repaint();
}

void TClockForm::RemoveItemClick(QObject*) {
    const TAddedClock* added = Added(FCurClock);
    if (added == nullptr || FClosed) {
        return;
    }
    TMyQorClock* clock = FCurClock;
    delete added->name;
    FClocks.erase(FClocks.begin() + (added - FClocks.data()));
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
    if (FClosed) {
        return;
    }
    FZones->Refresh();
    for (const TAddedClock& added : FClocks) {
        added.clock->UpdateTime();
    }
    ShowDays();
    ShowOffsets();
}

void TClockForm::TakeZoneRules() {
    for (const TAddedClock& added : FClocks) {
        if (const TTimeZoneInfo* listed = ZoneOf(*added.clock)) {
            added.clock->FTimeZone = listed->TZI;
            ShowZoneState(added.clock);
        }
    }
}

TTimeZoneInfo* TClockForm::ZoneOf(const TMyQorClock& clock) const {
    return clock.LocalTime ? nullptr : FZones->At(clock.Tag);
}

void TClockForm::NameForReaders(TMyQorClock* clock) {
    const TTimeZoneInfo* listed = ZoneOf(*clock);
    const TAddedClock* added = Added(clock);
    const TSavedClock* kept = added && added->kept ? &*added->kept : nullptr;
    if (!listed && !kept) {
        clock->SetReaderName(LocalTimeAlias());
        return;
    }
    QString zone = QString::fromStdString(listed ? listed->KeyName : kept->zoneName);
    if (!clock->Unavailable().isEmpty()) {
        zone = zone.isEmpty() ? tr("zone unavailable") : tr("%1, unavailable").arg(zone);
    }
    clock->SetReaderName(clock->Hint.isEmpty() ? zone : clock->Hint + QStringLiteral(", ") + zone);
}

void TClockForm::ShowZoneState(TMyQorClock* clock) {
    QString reason;
    if (const TAddedClock* added = Added(clock); added && added->kept) {
        const TSavedClock& record = *added->kept;
        // Built as QString: GCC 12 at -O3 takes "#" + std::string for overlapping copies.
        const QString zone = !record.zoneName.empty() ? QString::fromStdString(record.zoneName)
                             : !record.indexText.empty()
                                 ? QStringLiteral("#") + QString::fromStdString(record.indexText)
                                 : QStringLiteral("#") + QString::number(record.zoneIndex);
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

void TClockForm::ClockRightClick(QObject* Sender) {
    FTimeShift->End();  // the commands act on the present
    FCurClock = static_cast<TMyQorClock*>(Sender);
    const bool added = FCurClock != FLocalClock;
    RemoveItem->setEnabled(added);
    SelectTZItem->setEnabled(added);
    if (added) {
        FZones->PrepareSearch();
    }
}

void TClockForm::AlignControls(QWidget* aligning) {
    if (FRestoring) {
        return;  // restoring: the row is placed once, at the end
    }
    Image1->setGeometry(0, 0, ClientWidth(), kTitleHeight);
    PlaceSideBySide(AlignOrder(*this, aligning), kTitleHeight + kClockHeight);
    PlaceNames();
}

void TClockForm::PlaceRow() {
    // Where aligning each clock as it came would have put it: the newest at the left
    // end, the local clock at the right.
    Image1->setGeometry(0, 0, ClientWidth(), kTitleHeight);
    std::vector<TQorClock*> row;
    for (auto added = FClocks.rbegin(); added != FClocks.rend(); ++added) {
        row.push_back(added->clock);
    }
    row.push_back(FLocalClock);
    PlaceSideBySide(row, kTitleHeight + kClockHeight);
    PlaceNames();
}

}  // namespace vt
