#include "forms/Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>

#include <memory>

namespace vt {

namespace {

// The words that say which way the language is written; Qt's own translations carry
// them too, but these hold where those are not installed.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const char kLocalTime[] = QT_TRANSLATE_NOOP("vt::TClockForm", "Local time");

std::unique_ptr<QTranslator>& Installed(int which) {
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void Replace(int which, std::unique_ptr<QTranslator> translator) {
    if (Installed(which)) {
        QCoreApplication::removeTranslator(Installed(which).get());
    }
    Installed(which) = std::move(translator);
    if (Installed(which)) {
        QCoreApplication::installTranslator(Installed(which).get());
    }
}

}  // namespace

QStringList TranslatedLanguages() {
    return {QStringLiteral("de"),    QStringLiteral("fr"),    QStringLiteral("es"),
            QStringLiteral("pt_BR"), QStringLiteral("it"),    QStringLiteral("ru"),
            QStringLiteral("ja"),    QStringLiteral("zh_CN"), QStringLiteral("ar")};
}

void InstallTranslations(const QLocale& locale) {
    auto qt = std::make_unique<QTranslator>();
    const bool haveQt = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Replace(0, haveQt ? std::move(qt) : nullptr);
    // Installed last, so that it is asked first; it carries OK and Cancel too, for a
    // system without Qt's translations.
    auto own = std::make_unique<QTranslator>();
    const bool haveOwn =
        own->load(locale, QStringLiteral("vtclock"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    Replace(1, haveOwn ? std::move(own) : nullptr);
    // Qt sets the direction from the translations on the language change they post;
    // set at once, so that windows made right after are laid out for it.
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight);
}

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
