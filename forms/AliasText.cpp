/*
 * Swaps the default alias between its English form in the settings file and the user's language;
 * any other alias passes through unchanged in both directions.
 */
#include "forms/AliasText.h"

#include <QtCore/QCoreApplication>

namespace vt {

namespace {
const char kLocalTime[] = QT_TRANSLATE_NOOP("vt::TClockForm", "Local time");
}  // namespace

QString LocalTimeAlias() {
    return QCoreApplication::translate("vt::TClockForm", kLocalTime);
}

QString AliasToSave(const QString& alias) {
    return alias == LocalTimeAlias() ? QString::fromLatin1(kLocalTime) : alias;
}

QString AliasToShow(const QString& saved) {
    return saved == QLatin1String(kLocalTime) ? LocalTimeAlias() : saved;
}

}  // namespace vt
