#include "app/Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>

#include <memory>

namespace vt {

namespace {

std::unique_ptr<QTranslator> qtWords;   // Qt's own
std::unique_ptr<QTranslator> ownWords;  // the program's

void Replace(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> translator) {
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
    }
    installed = std::move(translator);
    if (installed) {
        QCoreApplication::installTranslator(installed.get());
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
    Replace(qtWords, haveQt ? std::move(qt) : nullptr);
    // Installed last, so that it is asked first; it carries OK and Cancel too, for a
    // system without Qt's translations.
    auto own = std::make_unique<QTranslator>();
    const bool haveOwn =
        own->load(locale, QStringLiteral("vtclock"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    Replace(ownWords, haveOwn ? std::move(own) : nullptr);
    // Which way the language is written, as the translations say (the program's carry
    // it too). Qt sets the direction on the language change they post; set at once, so
    // that windows made right after are laid out for it.
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace vt
