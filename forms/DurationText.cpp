#include "forms/DurationText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <cstdlib>

namespace vt {

namespace {

class TDurationText {
    Q_DECLARE_TR_FUNCTIONS(vt::TDurationText)
};

// The clocks write their times and dates in the digits 0-9 in every language, as the
// system's time formats have them; the spans beside them follow, so that no window
// mixes two digit systems (Arabic's own digits beside the clocks' would).
QString Number(long long n) {
    return QString::number(n);
}

// The locale's sign of a span; "+" for none.
QString Sign(long long span) {
    const QLocale locale;
    return span < 0 ? locale.negativeSign() : locale.positiveSign();
}

struct THoursMinutes {
    long long hours;
    long long minutes;  // 0 to 59
};

THoursMinutes Split(std::chrono::minutes span) {
    const long long total = std::llabs(span.count());
    return {total / 60, total % 60};
}

}  // namespace

QString OffsetText(std::chrono::minutes ahead) {
    if (ahead.count() == 0) {
        return TDurationText::tr("same time as here");
    }
    const auto [h, m] = Split(ahead);
    const QString hours = Number(h);
    const QString minutes = Number(m);
    if (ahead.count() > 0) {
        //: How far a clock is from local time; %1 hours, %2 minutes.
        return m == 0 ? TDurationText::tr("%1 h ahead").arg(hours)
                      : TDurationText::tr("%1 h %2 min ahead").arg(hours, minutes);
    }
    return m == 0 ? TDurationText::tr("%1 h behind").arg(hours)
                  : TDurationText::tr("%1 h %2 min behind").arg(hours, minutes);
}

QString ShiftText(std::chrono::minutes shift) {
    const auto [h, m] = Split(shift);
    return Sign(shift.count()) + Number(h) + QStringLiteral(":") +
           QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
}

QString DayMarker(std::int64_t days) {
    if (days == 0) {
        return {};
    }
    return Sign(days) + Number(std::llabs(days));
}

}  // namespace vt
