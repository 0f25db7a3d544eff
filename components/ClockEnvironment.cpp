#include "components/ClockEnvironment.h"

namespace vt {

namespace {
TTimeSource* injectedSource = nullptr;
const TLocaleData* injectedLocale = nullptr;
}  // namespace

TTimeSource& ClockTimeSource() {
    return injectedSource != nullptr ? *injectedSource : SystemTimeSource();
}

const TLocaleData& ClockLocale() {
    // Read once: the locale of a running program does not change.
    static const TLocaleData user = UserLocaleData();
    return injectedLocale != nullptr ? *injectedLocale : user;
}

void SetClockTimeSource(TTimeSource* source) {
    injectedSource = source;
}
void SetClockLocale(const TLocaleData* locale) {
    injectedLocale = locale;
}

}  // namespace vt
