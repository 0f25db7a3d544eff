// The program's words in the user's language: its own translations, built in, and
// Qt's (standard buttons, the edit fields' menus) from the system.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace vt {

// The languages the program is translated into, as their files are named ("de",
// "pt_BR"); English is the source.
QStringList TranslatedLanguages();

// Installs the translations for `locale`'s user-interface languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), replacing any installed before; English where
// none is found. Right-to-left languages turn the application's layout direction.
void InstallTranslations(const QLocale& locale = QLocale());

}  // namespace vt
