// Builds without ICU keep the system's AM/PM words alone.
#include "core/model/LocaleData.h"

namespace vt {

std::optional<TDayPeriods> CldrDayPeriods(const std::string& /*localeName*/) {
    return std::nullopt;
}

}  // namespace vt
