// Builds without ICU keep the system's locale data alone.
#include "core/model/LocaleData.h"

namespace vt {

std::optional<TDayPeriods> CldrDayPeriods(const std::string& /*localeName*/) {
    return std::nullopt;
}

std::optional<std::string> CldrShortDatePicture(const std::string& /*localeName*/) {
    return std::nullopt;
}

}  // namespace vt
