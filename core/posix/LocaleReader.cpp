// A locale's time data from the C library (nl_langinfo), converted with iconv.
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>

#include "core/model/LocaleData.h"

namespace vt {

std::string ToUtf8(std::string_view text, const std::string& codeset) {
    if (codeset.empty() || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") {
        return std::string(text);  // UTF-8 already, or ASCII, which is UTF-8 too
    }
    const iconv_t converter = iconv_open("UTF-8", codeset.c_str());
    const auto failed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
    if (converter == failed) {                          // iconv's own failure value, no address
        return std::string(text);
    }
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';  // a byte the codeset does not define
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

namespace {

bool SpellsNames(std::string_view format) {
    for (const std::string_view name : {"%a", "%A", "%b", "%B", "%h"}) {
        if (format.find(name) != std::string_view::npos) {
            return true;
        }
    }
    for (const char c : format) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

}  // namespace

TLocaleData LoadLocaleData(const std::string& localeName) {
    const int categories = LC_TIME_MASK | LC_CTYPE_MASK;  // the texts, and their codeset
    locale_t locale = newlocale(categories, localeName.c_str(), static_cast<locale_t>(0));
    const bool installed = locale != static_cast<locale_t>(0);
    if (!installed) {
        locale = newlocale(categories, "C", static_cast<locale_t>(0));
    }
    TLocaleData data;
    bool ownWords = false;  // the C library has the locale's AM/PM words
    if (locale != static_cast<locale_t>(0)) {
        const std::string codeset = nl_langinfo_l(CODESET, locale);
        auto item = [locale, &codeset](nl_item what) {
            return ToUtf8(nl_langinfo_l(what, locale), codeset);
        };
        const std::string am = item(AM_STR);
        const std::string pm = item(PM_STR);
        ownWords = installed && !am.empty() && !pm.empty();
        if (ownWords) {
            data.amDesignator = am;
            data.pmDesignator = pm;
            data.designatorPlace = DesignatorPlaceIn(item(T_FMT_AMPM), {"%p", "%P"}, {"%I", "%l"});
        }
        const std::string dateFormat = item(D_FMT);
        data.shortDatePicture = DatePictureFromStrftime(dateFormat);
        // Some locales' date format spells the weekday or month, or writes year, month
        // and day in words ("%A %e %B %Y", "%Y年%m月%d日"): too long for a clock held to
        // see the date. CLDR's short date of digits stands in.
        if (installed && SpellsNames(dateFormat)) {
            if (std::optional<std::string> digits = CldrShortDatePicture(localeName)) {
                data.shortDatePicture = std::move(*digits);
            }
        }
        for (int i = 0; i < 12; ++i) {
            data.monthNames[i] = item(MON_1 + i);
            data.abbreviatedMonthNames[i] = item(ABMON_1 + i);
        }
        for (int i = 0; i < 7; ++i) {
            data.dayNames[i] = item(DAY_1 + i);
            data.abbreviatedDayNames[i] = item(ABDAY_1 + i);
        }
        freelocale(locale);
    }
    // A 12-hour text needs words for both halves of the day, or 01:58 and 13:58 would
    // read alike: the language's own from CLDR, else AM and PM.
    if (ownWords) {
        return data;
    }
    if (const std::optional<TDayPeriods> cldr = CldrDayPeriods(localeName)) {
        data.amDesignator = cldr->am;
        data.pmDesignator = cldr->pm;
        data.designatorPlace = cldr->place;
    }
    return data;
}

TLocaleData UserLocaleData() {
    return LoadLocaleData(
        TimeLocaleName(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG")));
}

}  // namespace vt
