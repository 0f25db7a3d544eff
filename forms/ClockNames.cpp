// Names under the clocks: each clock's alias in a small line below its time, with the
// day it is in where that is not the local clock's; and, in every clock's tooltip, how
// far it is from local time.
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <algorithm>

#include "core/model/CivilTime.h"
#include "core/model/ZoneConversion.h"
#include "forms/ClockRow.h"
#include "forms/DurationText.h"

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

}  // namespace

QString TClockRow::NameOf(const TAddedClock& added) {
    const QString& alias = added.clock->Hint;
    const TTimeZoneInfo* listed = ZoneOf(*added.clock);
    if (listed == nullptr) {
        // A clock without an alias goes by its zone.
        return !alias.isEmpty() || !added.kept ? alias
                                               : QString::fromStdString(added.kept->zoneName);
    }
    const QString key = QString::fromStdString(listed->KeyName);
    const QString shown = QString::fromStdString(listed->DisplayName);
    // The row's text as the dialog showed it, whatever offset it read then: a zone with
    // daylight saving chosen in winter says "(UTC-05:00)" in summer too.
    static const QRegularExpression rowText(QStringLiteral("^\\(UTC[+-]\\d\\d:\\d\\d\\) (.+)$"));
    const QRegularExpressionMatch aliasRow = rowText.match(alias);
    const QRegularExpressionMatch listedRow = rowText.match(shown);
    const QString listedTail = listedRow.hasMatch() ? listedRow.captured(1) : shown;
    const bool nothingTyped = alias.isEmpty() || alias == shown ||
                              (aliasRow.hasMatch() && aliasRow.captured(1) == listedTail);
    if (!nothingTyped) {
        return alias;
    }
    if (!added.place.isEmpty()) {
        return added.place;
    }
    if (!key.contains(u'/')) {
        return listedTail;  // a registry key ("Tokyo Standard Time"): the row names its places
    }
    const QString locale = QLocale().name();
    if (!FCities || FCitiesLocale != locale) {
        FCities = std::make_unique<TLocalZoneNames>(locale.toStdString());
        FCitiesLocale = locale;
    }
    return QString::fromStdString(FCities->CityOf(listed->KeyName));
}

void TClockRow::SetNamesShown(bool shown) {
    FShowNames = shown;
    SyncNames();
}

TNameLine* TClockRow::NameLineOf(const TMyQorClock* clock) const {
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

void TClockRow::SyncNames() {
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
        sync(added.name, NameOf(added));
    }
    PlaceNames();
    ShowDays();
    FitWidths();
}

void TClockRow::FitWidths() {
    if (FRestoring) {
        return;  // fitted once, at the end
    }
    // Wide enough for a name of about sixteen characters of common text, with a day
    // marker beside it; a longer one is elided.
    const int most =
        FLocalName != nullptr
            ? FLocalName->fontMetrics().horizontalAdvance(QString(17, u'n')) +
                  FLocalName->fontMetrics().horizontalAdvance(QStringLiteral("\u2003+1")) + 8
            : 0;
    bool changed = false;
    const auto fit = [&](TQorClock* clock, TNameLine* line, int least) {
        const int width =
            line != nullptr ? std::clamp(line->NeededWidth(), least, std::max(least, most)) : least;
        if (clock->width() != width) {
            clock->resize(width, clock->height());
            changed = true;
        }
        if (line != nullptr) {
            line->SetRule(clock != FLocalClock);  // between one clock's name and the next
        }
    };
    fit(FLocalClock, FLocalName, kLocalClockWidth);
    for (const TAddedClock& added : FClocks) {
        fit(added.clock, added.name, kAddedClockWidth);
    }
    if (changed) {
        PlaceRow();
        Q_EMIT Resized();
    }
}

void TClockRow::PlaceNames() {
    if (!FShowNames || FRestoring) {
        return;
    }
    const auto place = [](TNameLine* line, const TQorClock* clock) {
        if (line != nullptr) {
            line->setGeometry(clock->x(), kClockHeight, clock->width(), kNameLineHeight);
        }
    };
    place(FLocalName, FLocalClock);
    for (const TAddedClock& added : FClocks) {
        place(added.name, added.clock);
    }
}

void TClockRow::ShowDays() {
    if (!FShowNames) {
        return;
    }
    // One reading of the clock for the whole row.
    TTimeSource& source = *FEnvironment.time;
    const SYSTEMTIME utc = source.GetSystemTime();
    const SYSTEMTIME local = source.GetLocalTime();
    const std::optional<std::int64_t> here = DayOf(*FLocalClock, utc, local);
    bool changed = false;
    for (const TAddedClock& added : FClocks) {
        if (added.name != nullptr) {
            const std::optional<std::int64_t> there = DayOf(*added.clock, utc, local);
            const QString marker = here && there ? DayMarker(*there - *here) : QString();
            changed = changed || marker != added.name->Marker();
            added.name->SetMarker(marker);
        }
    }
    if (changed) {
        FitWidths();  // a marker that came or went may change a clock's width
    }
}

void TClockRow::ShowOffsets() {
    TTimeSource& source = *FEnvironment.time;
    const SYSTEMTIME utc = source.GetSystemTime();
    if (!IsValidSystemTime(utc)) {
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
