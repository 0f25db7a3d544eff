// AM/PM words from ICU's copy of CLDR, for locales the C library leaves without them.
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <memory>

#include "core/model/LocaleData.h"

namespace vt {

namespace {

// "es_ES.UTF-8@euro" is ICU's "es_ES"; the C locale is ICU's POSIX English.
std::string IcuLocaleName(const std::string& posixName) {
    const std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? std::string("en_US_POSIX") : name;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::optional<TDayPeriods> CldrDayPeriods(const std::string& localeName) {
    const icu::Locale locale(IcuLocaleName(localeName).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString* words = U_SUCCESS(status) ? symbols.getAmPmStrings(count) : nullptr;
    if (words == nullptr || count < 2 || words[0].isEmpty() || words[1].isEmpty()) {
        return std::nullopt;
    }
    TDayPeriods periods{Utf8(words[0]), Utf8(words[1]), TDesignatorPlace::After};
    // The language's own 12-hour time says where the words stand.
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        const icu::UnicodeString pattern = patterns->getBestPattern(u"hmm", status);
        if (U_SUCCESS(status)) {
            periods.place = DesignatorPlaceIn(Utf8(pattern), {"a"}, {"h", "K"});
        }
    }
    return periods;
}

}  // namespace vt
