// A clock that says what the test tells it.
#pragma once

#include "core/LocaleData.h"
#include "core/SystemClock.h"

namespace vt::test {

class FakeTimeSource final : public TTimeSource {
public:
    SYSTEMTIME local{};
    SYSTEMTIME utc{};
    SYSTEMTIME GetLocalTime() override { return local; }
    SYSTEMTIME GetSystemTime() override { return utc; }
};

// English (United States) and German (Germany) as the C library describes them.
TLocaleData EnglishLocale();
TLocaleData GermanLocale();

}  // namespace vt::test
