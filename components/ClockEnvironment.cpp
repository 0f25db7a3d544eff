/*
 * Pairs the system's time source with a locale read on the first call; being static, it outlives
 * every pointer handed out.
 */
#include "components/ClockEnvironment.h"

namespace vt {

TClockEnvironment SystemClockEnvironment() {
    static const TLocaleData user = UserLocaleData();
    return {&SystemTimeSource(), &user};
}

}  // namespace vt
