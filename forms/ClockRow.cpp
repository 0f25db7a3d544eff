/*
 * Builds and runs a row of clocks: the local one at the right end, the added ones to its left.
 * FClocks has an entry for each added clock, oldest first, with its name line and, where its zone
 * is missing, its saved record. A clock's Tag is its row in the zone service's list, from which
 * its rules are copied and its state is shown. Restore() rebuilds the added clocks with FRestoring
 * set, which puts off placing and naming until the end. ShowMoment() moves the whole row to
 * another time source.
 */
#include "forms/ClockRow.h"

#include <algorithm>

#include "forms/AliasText.h"
#include "forms/DialogText.h"

namespace vt {

namespace {

// Yellow bold text on blue; white on dark grey while the clocks preview another time
// than now, so that it is never taken for the present (6.3:1, as readable as the
// present's yellow on blue at 8:1 is).
void SetClockLook(TQorClock& clock, bool preview) {
    const QColor clBlue(0, 0, 255);
    const QColor clYellow(255, 255, 0);
    const QColor clGray(96, 96, 96);
    const QColor clWhite(255, 255, 255);
    clock.SetColor(preview ? clGray : clBlue);
    clock.SetFontColor(preview ? clWhite : clYellow);
    QFont font = clock.font();
    font.setBold(true);
    clock.setFont(font);
}

// Side by side from the left edge: each keeps its width and spans the clocks' height.
void PlaceSideBySide(const std::vector<TQorClock*>& row) {
    // Widths of 60, 60 and 90 give left edges of 0, 60 and 120.
    int left = 0;
    for (TQorClock* clock : row) {
        clock->setGeometry(left, 0, clock->width(), kClockHeight);
        left += clock->width();
    }
}

}  // namespace

TClockRow::TClockRow(QWidget* parent, TZoneService& zones, QMenu* popup,
                     TClockEnvironment environment)
    : QWidget(parent), FZones(zones), FPopup(popup), FEnvironment(environment) {
    setObjectName(QStringLiteral("ClockRow"));
    FLocalClock = new TMyQorClock(this, true, FEnvironment);
    SetClockLook(*FLocalClock, false);
    FLocalClock->show();
    FLocalClock->resize(kLocalClockWidth, FLocalClock->height());
    FLocalClock->SetAlign(TAlign::alLeft);
    FLocalClock->ShowSeconds = true;
    FLocalClock->LocalTime = true;
    FinishSetUp(FLocalClock);
}

TClockList TClockRow::Clocks() const {
    TClockList clocks;
    for (const TAddedClock& added : FClocks) {
        clocks.push_back(added.clock);
    }
    return clocks;
}

bool TClockRow::IsAdded(const TMyQorClock* clock) const {
    return clock != nullptr && Added(clock) != nullptr;
}

// Adds up the widths as they are now, so the answer changes when FitWidths() resizes a clock or
// names are switched on or off.
QSize TClockRow::NeededSize() const {
    int width = FLocalClock->width();
    for (const TAddedClock& added : FClocks) {
        width += added.clock->width();
    }
    return {width, kClockHeight + (FShowNames ? kNameLineHeight : 0)};
}

TAddedClock* TClockRow::Added(const TMyQorClock* clock) {
    return const_cast<TAddedClock*>(std::as_const(*this).Added(clock));
}

// Null for the local clock, which has no entry. The pointer leads into FClocks and is good only
// until an entry is added or removed.
const TAddedClock* TClockRow::Added(const TMyQorClock* clock) const {
    const auto found =
        std::find_if(FClocks.begin(), FClocks.end(),
                     [clock](const TAddedClock& added) { return added.clock == clock; });
    return found != FClocks.end() ? &*found : nullptr;
}

TMyQorClock* TClockRow::AddClock() {
    auto* clock = new TMyQorClock(this, false, FEnvironment);  // the main timer ticks it
    clock->show();
    // A clock added during a preview takes the preview's colours, like its neighbours.
    SetClockLook(*clock, FPreview);
    clock->resize(kAddedClockWidth, clock->height());
    clock->SetAlign(TAlign::alLeft);
    clock->ShowSeconds = false;
    clock->LocalTime = true;
    FinishSetUp(clock);
    FClocks.push_back({clock});
    if (!FRestoring) {
        // Only now, with the entry in FClocks, can SyncNames() find the clock and give it a name
        // line.
        SyncNames();
    }
    return clock;
}

void TClockRow::FinishSetUp(TMyQorClock* clock) {
    clock->Hint = LocalTimeAlias();
    clock->PopupMenu = FPopup;
    clock->ShowHint = true;
    clock->ParentShowHint = false;
    // Qt drops these connections when the clock is deleted, so the captured pointer is not used
    // after that.
    connect(clock, &TMyQorClock::RightClicked, this, [this, clock] { Q_EMIT RightClicked(clock); });
    connect(clock, &TMyQorClock::MoveAsked, this,
            [this, clock](int toward) { MoveClock(clock, toward); });
    connect(clock, &TQorClock::MousePressed, this, [this](TMouseButton button) {
        if (button == TMouseButton::mbMiddle) {
            Q_EMIT MiddlePressed();
        }
    });
    if (FRestoring) {
        return;  // named and given its text once its zone is set
    }
    // Relies on LocalTime being set by the caller: the clock has no entry in FClocks yet, and is
    // announced as local time.
    NameForReaders(clock);
    clock->UpdateTime();
    clock->repaint();
}

void TClockRow::RemoveClock(TMyQorClock* clock) {
    const TAddedClock* added = Added(clock);
    if (added == nullptr) {
        return;
    }
    delete added->name;
    // The entry goes before the row is aligned, as PlaceNames() would otherwise reach the deleted
    // name line. From here on `added` no longer points to this clock's entry.
    FClocks.erase(FClocks.begin() + (added - FClocks.data()));
    // Without a parent the clock is no longer among the row's children, so aligning closes the gap
    // it leaves.
    clock->setParent(nullptr);
    AlignControls(nullptr);
    delete clock;
}

// The row shows FClocks newest first from the left: a step left is a step on in it.
bool TClockRow::CanMove(const TMyQorClock* clock, int toward) const {
    const TAddedClock* added = Added(clock);
    if (added == nullptr || (toward != -1 && toward != +1)) {
        return false;
    }
    // Clocks added as A, B, C stand as C, B, A. A is at index 0: a step left (-1) leads to 0 + 1 =
    // 1, a step right (+1) to -1, which is refused, so no clock passes the local one.
    const std::ptrdiff_t to = (added - FClocks.data()) - toward;
    return to >= 0 && to < static_cast<std::ptrdiff_t>(FClocks.size());
}

void TClockRow::MoveClock(TMyQorClock* clock, int toward) {
    if (!CanMove(clock, toward)) {
        return;
    }
    const std::ptrdiff_t at = Added(clock) - FClocks.data();
    // Whole entries change places, so each clock keeps its name line and kept record, and the
    // saved order follows the one on screen.
    std::swap(FClocks[static_cast<std::size_t>(at)],
              FClocks[static_cast<std::size_t>(at - toward)]);
    PlaceRow();
    Q_EMIT Reordered();
}

// `row` must be a valid index into the zone list: it is used unchecked.
void TClockRow::SetZone(TMyQorClock* clock, int row, const QString& alias, const QString& place) {
    clock->LocalTime = false;
    clock->FTimeZone = FZones.Zones()[row]->TZI;
    clock->Hint = alias;
    clock->Tag = row;
    if (TAddedClock* added = Added(clock)) {
        // Must precede ShowZoneState(), which looks at the kept record first and would still call
        // the zone missing.
        added->kept.reset();  // what was kept of its old record goes
        added->zoneUnsure = false;
        added->place = place;
    }
    ShowZoneState(clock);
    SyncNames();
    // ShowOffsets() does nothing twice within a minute; a minute of -1 makes it work the offsets
    // out at once for the new zone.
    FOffsetsMinute = -1;
    ShowOffsets();
}

TTimeZoneInfo* TClockRow::ZoneOf(const TMyQorClock& clock) const {
    return clock.LocalTime ? nullptr : FZones.At(clock.Tag);
}

// The local clock is not updated here. Days are compared at each tick, while offsets are worked
// out again only when the minute changes.
void TClockRow::Tick() {
    for (const TAddedClock& added : FClocks) {
        added.clock->UpdateTime();
    }
    ShowDays();
    ShowOffsets();
}

void TClockRow::TakeZoneRules() {
    for (const TAddedClock& added : FClocks) {
        if (const TTimeZoneInfo* listed = ZoneOf(*added.clock)) {
            // Each clock tells time by its own FTimeZone, so rules renewed in the list have to be
            // handed on. A clock without a listed zone keeps what it has.
            added.clock->FTimeZone = listed->TZI;
            ShowZoneState(added.clock);
        }
    }
}

void TClockRow::NameForReaders(TMyQorClock* clock) {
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
    // Alias "Office" in Asia/Tokyo reads "Office, Asia/Tokyo", with ", unavailable" after it while
    // the clock cannot show its time.
    clock->SetReaderName(clock->Hint.isEmpty() ? zone : clock->Hint + QStringLiteral(", ") + zone);
}

void TClockRow::ShowZoneState(TMyQorClock* clock) {
    QString reason;
    if (const TAddedClock* added = Added(clock); added && added->kept) {
        // The zone is named by the best the record has: its name, else the index as text, else the
        // number, so a record with only index 12 reads "#12".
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
    // An empty reason makes the clock available again. It is set before the reader's name, which
    // depends on it.
    clock->SetUnavailable(reason);
    NameForReaders(clock);
}

std::vector<TSavedClock> TClockRow::SavedRecords() const {
    std::vector<TSavedClock> saved;
    for (const TAddedClock& added : FClocks) {
        const TMyQorClock& clock = *added.clock;
        if (added.kept) {
            // The record goes back as it was read, so saving while the zone is missing does not
            // lose it; only the AM/PM choice is taken from the clock.
            saved.push_back(*added.kept);
            saved.back().amPm = clock.AM_PM;
        } else if (!clock.LocalTime) {  // a clock never given a zone is not kept
            const TTimeZoneInfo* listed = ZoneOf(clock);
            TSavedClock record{clock.Tag, clock.AM_PM, AliasToSave(clock.Hint).toStdString(),
                               listed ? listed->KeyName : std::string()};
            record.zoneUnsure = added.zoneUnsure;
            saved.push_back(std::move(record));
        }
    }
    return saved;
}

TRestoreCounts TClockRow::Restore(const std::vector<TSettingsStore::TRestored>& restored) {
    // FClocks is emptied before the first deletion, so nothing that walks it meanwhile meets a
    // deleted clock.
    for (const TAddedClock& added : std::exchange(FClocks, {})) {
        delete added.name;
        delete added.clock;
    }
    FRestoring = true;
    TRestoreCounts counts;
    for (const auto& [saved, zone] : restored) {
        TMyQorClock* clock = AddClock();
        // Taken afresh for each clock, since the next AddClock() may move the entries in memory.
        TAddedClock& added = FClocks.back();
        clock->AM_PM = saved.amPm;
        clock->LocalTime = false;
        clock->Hint = AliasToShow(QString::fromStdString(saved.alias));
        if (zone) {
            clock->FTimeZone = FZones.Zones()[*zone]->TZI;
            clock->Tag = static_cast<int>(*zone);
            added.zoneUnsure = saved.zoneUnsure;
            counts.unsure += saved.zoneUnsure;
        } else {
            // No row of the list: the kept record now stands for the zone, both in the clock's
            // text and when saving.
            clock->Tag = -1;
            added.kept = saved;
            ++counts.missing;
        }
        ShowZoneState(clock);
        clock->UpdateTime();
    }
    // Cleared before the two calls below, because PlaceNames() and FitWidths() return at once
    // while it is set.
    FRestoring = false;
    PlaceRow();
    SyncNames();
    return counts;
}

void TClockRow::Release() {
    FClocks.clear();  // the clocks themselves belong to the row
}

void TClockRow::ShowMoment(TTimeSource& source, bool preview) {
    // Only the address is kept, so the source must outlive its use here, until another call
    // replaces it.
    FEnvironment.time = &source;
    FPreview = preview;
    FLocalClock->ShowSeconds = !preview;
    // The search takes in the local clock as well, so the whole row changes look and time
    // together.
    for (TMyQorClock* clock : findChildren<TMyQorClock*>(Qt::FindDirectChildrenOnly)) {
        SetClockLook(*clock, preview);
        clock->SetEnvironment(FEnvironment);
        clock->UpdateTime();
    }
    ShowDays();
    FOffsetsMinute = -1;
    ShowOffsets();
}

void TClockRow::AlignControls(QWidget* aligning) {
    if (FRestoring) {
        return;  // restoring: the row is placed once, at the end
    }
    // The host's left-aligned clocks: `aligning` first, then the others by their
    // distance from the left edge.
    std::vector<TQorClock*> row;
    for (QObject* child : children()) {
        auto* clock = qobject_cast<TQorClock*>(child);
        if (clock != nullptr && clock->Align() == TAlign::alLeft) {
            row.push_back(clock);
        }
    }
    // The aligned clock sorts ahead of the others. With null the order from the left stays as it
    // is and only gaps close; clocks at the same x keep their order as children.
    std::stable_sort(row.begin(), row.end(), [aligning](TQorClock* a, TQorClock* b) {
        if (a == aligning || b == aligning) {
            return a == aligning && b != aligning;
        }
        return a->x() < b->x();
    });
    PlaceSideBySide(row);
    PlaceNames();
}

void TClockRow::PlaceRow() {
    // Where aligning each clock as it came would have put it: the newest at the left
    // end, the local clock at the right.
    std::vector<TQorClock*> row;
    // The order comes from FClocks and not from where the clocks stand, as in AlignControls(),
    // which would undo the swap MoveClock() has just made.
    for (auto added = FClocks.rbegin(); added != FClocks.rend(); ++added) {
        row.push_back(added->clock);
    }
    row.push_back(FLocalClock);
    PlaceSideBySide(row);
    PlaceNames();
}

}  // namespace vt
