// The window's commands on its row of clocks: add, remove, move, 12/24 hours, names, and
// the right click that picks the clock the menu acts on.
#include "forms/Main.h"

namespace vt {

void TClockForm::AddItemClick(QObject*) {
    if (FClosed) {
        return;
    }
    FRow->AddClock();
    FitToRow();
    LimitAdding();
}

void TClockForm::LimitAdding() {
    AddItem->setEnabled(!FClosed && FRow->Count() < kMostClocks);
}

void TClockForm::RemoveItemClick(QObject*) {
    if (FClosed || !FRow->IsAdded(FCurClock)) {
        return;
    }
    FRow->RemoveClock(std::exchange(FCurClock, nullptr));
    FitToRow();
    LimitAdding();
    ClocksChanged();
}

void TClockForm::MoveLeftItemClick(QObject*) {
    if (!FClosed) {
        FRow->MoveClock(FCurClock, -1);
    }
}

void TClockForm::MoveRightItemClick(QObject*) {
    if (!FClosed) {
        FRow->MoveClock(FCurClock, +1);
    }
}

void TClockForm::FormatItemClick(QObject*) {
    if (FCurClock == nullptr) {
        return;
    }
    FCurClock->AM_PM = !FCurClock->AM_PM;
    FCurClock->UpdateTime();
    ClocksChanged();  // the local clock's choice is kept with the window's state
}

void TClockForm::ShowNamesItemClick(QObject*) {
    FRow->SetNamesShown(!FRow->NamesShown());
    ShowNamesItem->setChecked(FRow->NamesShown());
    FitToRow();       // the window's height follows
    ClocksChanged();  // kept with the window's state
}

void TClockForm::MainTimerTimer(QObject*) {
    if (FClosed) {
        return;
    }
    FZones->Refresh();
    FRow->Tick();
}

void TClockForm::ClockRightClick(QObject* Sender) {
    FTimeShift->End();  // the commands act on the present
    FCurClock = static_cast<TMyQorClock*>(Sender);
    const bool added = FCurClock != FRow->LocalClock();
    RemoveItem->setEnabled(added);
    SelectTZItem->setEnabled(added);
    // The local clock stays at the right end, and no clock passes it.
    MoveLeftItem->setEnabled(FRow->CanMove(FCurClock, -1));
    MoveRightItem->setEnabled(FRow->CanMove(FCurClock, +1));
    if (added) {
        FZones->PrepareSearch();
    }
}

}  // namespace vt
