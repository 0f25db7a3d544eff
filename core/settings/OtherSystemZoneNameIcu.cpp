/*
 * Asks ICU for the name in both directions, registry key first, and gives an empty string if ICU
 * reports an error.
 */
#include <unicode/timezone.h>

#include "core/settings/OtherSystemZoneName.h"

namespace vt {

std::string OtherSystemZoneName(const std::string& name) {
    const icu::UnicodeString saved = icu::UnicodeString::fromUTF8(name);
    icu::UnicodeString other;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getIDForWindowsID(saved, nullptr, other, status);  // the key's main zone
    // ICU leaves the result empty, without an error, for an unknown key; only then is the name
    // tried as a tz zone.
    if (U_SUCCESS(status) && other.isEmpty()) {
        icu::TimeZone::getWindowsID(saved, other, status);
    }
    std::string found;
    if (U_SUCCESS(status)) {
        other.toUTF8String(found);
    }
    return found;
}

}  // namespace vt
