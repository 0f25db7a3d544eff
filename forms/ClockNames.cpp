// Names under the clocks: each clock's alias in a small line below its time, with the
// day it is in where that is not the local clock's; and, in every clock's tooltip, how
// far it is from local time.
#include <QtCore/QLocale>
#include <cstdlib>

#include "components/ClockEnvironment.h"
#include "core/model/CivilTime.h"
#include "core/model/ZoneConversion.h"
#include "forms/Main.h"
#include "forms/Translations.h"

namespace vt {

namespace {

// The clock's date as a day count at the moment `utc` (`local` there); none where it
// shows no time.
std::optional<std::int64_t> DayOf(const TQorClock& clock, const SYSTEMTIME& utc,
                                  const SYSTEMTIME& local) {
    SYSTEMTIME shown = local;
    if (!clock.Unavailable().isEmpty() ||
        (!clock.LocalTime && !SystemTimeToTzSpecificLocalTime(&clock.FTimeZone, &utc, &shown)) ||
        !IsValidSystemTime(shown)) {
        return std::nullopt;
    }
    return DaysFromCivil(shown.wYear, shown.wMonth, shown.wDay);
}

// "+1", "−1": the day after or before the local clock's, with the locale's signs and
// digits. Compact enough for the narrowest clock beside its name, the same in every
// language, and read against the clock at the right end rather than a weekday the
// reader must first place.
QString DayMarker(std::int64_t days) {
    if (days == 0) {
        return {};
    }
    const QLocale locale;
    return (days > 0 ? locale.positiveSign() : locale.negativeSign()) +
           locale.toString(static_cast<qlonglong>(std::llabs(days)));
}

}  // namespace

QString TClockForm::OffsetText(std::chrono::minutes ahead) {
    if (ahead.count() == 0) {
        return tr("same time as here");
    }
    const QLocale locale;
    const long long total = std::llabs(ahead.count());
    const QString hours = locale.toString(total / 60);
    const QString minutes = locale.toString(total % 60);
    if (ahead.count() > 0) {
        //: How far a clock is from local time; %1 hours, %2 minutes.
        return total % 60 == 0 ? tr("%1 h ahead").arg(hours)
                               : tr("%1 h %2 min ahead").arg(hours, minutes);
    }
    return total % 60 == 0 ? tr("%1 h behind").arg(hours)
                           : tr("%1 h %2 min behind").arg(hours, minutes);
}

void TClockForm::ShowNamesItemClick(QObject*) {
    SetNamesShown(!FShowNames);
    ClocksChanged();  // kept with the window's state
}

void TClockForm::SetNamesShown(bool shown) {
    FShowNames = shown;
    ShowNamesItem->setChecked(shown);
    SetClientWidth(ClientWidth());  // the window's height follows
    SyncNames();
}

int TClockForm::NamesHeight() const {
    return FShowNames ? kNameLineHeight : 0;
}

TNameLine* TClockForm::NameLineOf(const TMyQorClock* clock) const {
    if (clock == FLocalClock) {
        return FLocalName;
    }
    for (const TAddedClock& added : FClocks) {
        if (added.clock == clock) {
            return added.name;
        }
    }
    return nullptr;
}

void TClockForm::SyncNames() {
    const auto sync = [this](TNameLine*& line, const QString& name) {
        if (!FShowNames) {
            delete line;
            line = nullptr;
            return;
        }
        if (line == nullptr) {
            line = new TNameLine(this);
            line->show();
        }
        line->SetName(name);
    };
    sync(FLocalName, FLocalClock->Hint);
    for (TAddedClock& added : FClocks) {
        // A clock without an alias goes by its zone.
        const TTimeZoneInfo* listed = ZoneOf(*added.clock);
        const QString zone = listed       ? QString::fromStdString(listed->KeyName)
                             : added.kept ? QString::fromStdString(added.kept->zoneName)
                                          : QString();
        sync(added.name, added.clock->Hint.isEmpty() ? zone : added.clock->Hint);
    }
    PlaceNames();
    ShowDays();
}

void TClockForm::PlaceNames() {
    if (!FShowNames || FRestoring) {
        return;
    }
    const auto place = [](TNameLine* line, const TQorClock* clock) {
        if (line != nullptr) {
            line->setGeometry(clock->x(), kTitleHeight + kClockHeight, clock->width(),
                              kNameLineHeight);
        }
    };
    place(FLocalName, FLocalClock);
    for (const TAddedClock& added : FClocks) {
        place(added.name, added.clock);
    }
}

void TClockForm::ShowDays() {
    if (!FShowNames || FClosed) {
        return;
    }
    // One reading of the clock for the whole row.
    TTimeSource& source = ClockTimeSource();
    const SYSTEMTIME utc = source.GetSystemTime();
    const SYSTEMTIME local = source.GetLocalTime();
    const std::optional<std::int64_t> here = DayOf(*FLocalClock, utc, local);
    for (const TAddedClock& added : FClocks) {
        if (added.name != nullptr) {
            const std::optional<std::int64_t> there = DayOf(*added.clock, utc, local);
            added.name->SetMarker(here && there ? DayMarker(*there - *here) : QString());
        }
    }
}

void TClockForm::ShowOffsets() {
    TTimeSource& source = ClockTimeSource();
    const SYSTEMTIME utc = source.GetSystemTime();
    if (FClosed || !IsValidSystemTime(utc)) {
        return;
    }
    const sys_milliseconds now = SystemTimeToUnixMs(utc);
    const std::int64_t minute =
        std::chrono::floor<std::chrono::minutes>(now).time_since_epoch().count();
    if (minute == FOffsetsMinute) {
        return;  // offsets change only as a minute begins
    }
    FOffsetsMinute = minute;
    const SYSTEMTIME local = source.GetLocalTime();
    if (!IsValidSystemTime(local)) {
        return;
    }
    using std::chrono::minutes;
    // Local time less UTC, to the minute, as the clock at the right end shows it.
    const minutes here = std::chrono::round<minutes>(SystemTimeToUnixMs(local) - now);
    for (const TAddedClock& added : FClocks) {
        TMyQorClock& clock = *added.clock;
        if (!ZoneOf(clock) || !clock.Unavailable().isEmpty()) {
            clock.HintDetail.clear();
            continue;
        }
        const minutes there = -BiasInForceAt(clock.FTimeZone, now);
        clock.HintDetail = OffsetText(there - here);
    }
}

}  // namespace vt
