#include "tests/support/Locales.h"

namespace vt::test {

TLocaleData EnglishLocale() {
    TLocaleData locale;
    locale.amDesignator = "AM";
    locale.pmDesignator = "PM";
    locale.shortDatePicture = "MM/dd/yyyy";
    return locale;
}

TLocaleData GermanLocale() {
    TLocaleData locale;
    locale.amDesignator = "";
    locale.pmDesignator = "";
    locale.shortDatePicture = "dd.MM.yyyy";
    return locale;
}

}  // namespace vt::test
