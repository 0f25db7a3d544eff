// Locales as the C library describes them, for tests that must not read the machine's.
#pragma once

#include "core/model/LocaleData.h"

namespace vt::test {

// English (United States): AM and PM, MM/dd/yyyy.
TLocaleData EnglishLocale();
// German (Germany): no designators, dd.MM.yyyy.
TLocaleData GermanLocale();

}  // namespace vt::test
