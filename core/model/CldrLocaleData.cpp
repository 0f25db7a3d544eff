// What ICU's copy of CLDR says of a locale where the C library says too little: AM/PM
// words, and a short date of digits where the C library's "short" date spells names.
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

#include "core/model/LocaleData.h"

namespace vt {

namespace {

// "es_ES.UTF-8@euro" is ICU's "es_ES"; the C locale is ICU's POSIX English.
std::string IcuLocaleName(const std::string& posixName) {
    const std::string name = LocaleBaseName(posixName);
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

std::optional<std::string> CldrShortDatePicture(const std::string& localeName) {
    // The clock's dates are Gregorian, as the C library's are (ar_SA's CLDR default is
    // the Islamic calendar).
    const icu::Locale locale((IcuLocaleName(localeName) + "@calendar=gregorian").c_str());
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    if (simple == nullptr) {
        return std::nullopt;
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // Arabic's patterns hold right-to-left marks for its own digits; with the clock's
    // European digits in a left-to-right panel they would shuffle day and year.
    for (const char16_t mark : {u'\u200e', u'\u200f', u'\u061c'}) {
        pattern.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
    }
    const std::string cldr = Utf8(pattern);
    // The same letters mean the same, but for the year: CLDR's "y" is the whole year.
    std::string picture;
    bool quoted = false;
    for (std::size_t i = 0; i < cldr.size();) {
        const char c = cldr[i];
        std::size_t run = 1;
        while (!quoted && c != '\'' && i + run < cldr.size() && cldr[i + run] == c) {
            ++run;
        }
        if (c == '\'') {
            quoted = !quoted;
        } else if (!quoted && c == 'y') {
            picture += run == 2 ? "yy" : "yyyy";
            i += run;
            continue;
        } else if (!quoted && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'M' &&
                   c != 'd') {
            return std::nullopt;  // an era, a weekday: not a date of digits
        }
        picture.append(cldr, i, run);
        i += run;
    }
    return picture;
}

}  // namespace vt
