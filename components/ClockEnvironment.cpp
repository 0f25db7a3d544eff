#include "components/ClockEnvironment.h"

namespace vt {

namespace {
TTimeSource* injectedSource = nullptr;
const TLocaleData* injectedLocale = nullptr;
std::uint64_t generation = 0;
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
    ++generation;
}
void SetClockLocale(const TLocaleData* locale) {
    injectedLocale = locale;
    ++generation;
}
std::uint64_t ClockEnvironmentGeneration() {
    return generation;
}

}  // namespace vt
