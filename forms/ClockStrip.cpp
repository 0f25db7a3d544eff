// The row of clocks and its commands: the local clock at the right end, added clocks
// to its left, newest first; the clocks saved at close and restored at start.
#include <algorithm>

#include "forms/Main.h"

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

void SetParent(TMyQorClock* clock, QWidget* parent) {
    if (clock->parentWidget() != parent) {  // Qt redoes a parenting even to the same parent
        clock->setParent(parent);
    }
    clock->show();
}

}  // namespace

void TClockForm::CreateLocalClock() {
    FLocalClock = new TMyQorClock(this);
    SetLook(FLocalClock);
    SetParent(FLocalClock, this);
    FLocalClock->resize(kLocalClockWidth, FLocalClock->height());
    FLocalClock->SetAlign(TAlign::alLeft);
    FLocalClock->SetUseTimer(true);
    FLocalClock->ShowSeconds = true;
    FLocalClock->LocalTime = true;
    FinishSetUp(FLocalClock);
}

void TClockForm::AddItemClick(QObject*) {
    if (!FClocks) {
        return;  // the window is closing
    }
    auto* clock = new TMyQorClock(this, false);  // the main timer ticks it
    SetParent(clock, this);
    SetLook(clock);
    clock->resize(kAddedClockWidth, clock->height());
    SetClientWidth(ClientWidth() + kAddedClockWidth);
    clock->SetAlign(TAlign::alLeft);
    clock->SetUseTimer(false);
    clock->ShowSeconds = false;
    clock->LocalTime = true;
    FinishSetUp(clock);
    FClocks->push_back(clock);
}

// Both kinds of clock end their set-up alike: alias, menu, tooltip, the right-click
// handler, and the first text.
void TClockForm::FinishSetUp(TMyQorClock* clock) {
    clock->Hint = QStringLiteral("Local time");
    clock->PopupMenu = Popup;
    clock->ShowHint = true;
    clock->ParentShowHint = false;
    clock->OnRightClick = [this](QObject* sender) { ClockRightClick(sender); };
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
    clock->setParent(nullptr);
    AlignControls(nullptr);
    SetClientWidth(ClientWidth() - kAddedClockWidth);
    delete clock;
    FCurClock = nullptr;
}

void TClockForm::FormatItemClick(QObject*) {
    if (FCurClock == nullptr) {
        return;
    }
    FCurClock->AM_PM = !FCurClock->AM_PM;
    FCurClock->UpdateTime();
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

void TClockForm::NameForReaders(TMyQorClock* clock) {
    const bool zoned = !clock->LocalTime && clock->Tag >= 0 &&
                       static_cast<std::size_t>(clock->Tag) < FTimeZones.size();
    if (!zoned) {
        clock->SetReaderName(QStringLiteral("Local time"));
        return;
    }
    const QString zone = QString::fromStdString(FTimeZones[clock->Tag]->KeyName);
    clock->SetReaderName(clock->Hint.isEmpty() ? zone : clock->Hint + QStringLiteral(", ") + zone);
}

void TClockForm::ClockRightClick(QObject* Sender) {
    FCurClock = static_cast<TMyQorClock*>(Sender);
    const bool added = FCurClock != FLocalClock;
    RemoveItem->setEnabled(added);
    SelectTZItem->setEnabled(added);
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

void TClockForm::SaveClocks() {
    if (!FClocks) {
        return;  // saved already: the window closed before
    }
    std::vector<TSavedClock> saved;
    for (const TMyQorClock* clock : *FClocks) {
        if (!clock->LocalTime) {  // a clock never given a zone is not kept
            const bool listed =
                clock->Tag >= 0 && static_cast<std::size_t>(clock->Tag) < FTimeZones.size();
            saved.push_back({clock->Tag, clock->AM_PM, clock->Hint.toStdString(),
                             listed ? FTimeZones[clock->Tag]->KeyName : std::string()});
        }
    }
    FStore.Save(std::move(saved));
}

void TClockForm::RestoreClocks() {
    const std::vector<TSettingsStore::TRestored> restored =
        FStore.Restore(FTimeZones, FZoneRules ? FZoneRules->Dir() : std::string());
    FDeferredWidth = width();
    FRestoring = true;
    for (const auto& [saved, zone] : restored) {
        AddItemClick(this);
        TMyQorClock* clock = FClocks->back();
        clock->AM_PM = saved.amPm;
        clock->LocalTime = false;
        clock->FTimeZone = FTimeZones[zone]->TZI;
        clock->Tag = static_cast<int>(zone);
        clock->Hint = QString::fromStdString(saved.alias);
        NameForReaders(clock);
        clock->UpdateTime();
    }
    FRestoring = false;
    SetClientWidth(FDeferredWidth);
    PlaceRow();
}

}  // namespace vt
