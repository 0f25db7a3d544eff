/*
 * Builds locale records from fixed texts, filling in the two designators and the short date
 * picture and leaving all other fields at their defaults.
 */
#include "tests/support/Locales.h"

namespace vt::test {

namespace {

TLocaleData Locale(const char* am, const char* pm, const char* shortDate) {
    TLocaleData locale;
    locale.amDesignator = am;
    locale.pmDesignator = pm;
    locale.shortDatePicture = shortDate;
    return locale;
}

}  // namespace

TLocaleData EnglishLocale() {
    return Locale("AM", "PM", "MM/dd/yyyy");
}

TLocaleData GermanLocale() {
    return Locale("", "", "dd.MM.yyyy");
}

}  // namespace vt::test
