#include "LocaleData.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace vt {

namespace {

const char* NonEmpty(const char* value) {
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Letters are picture letters or may become some, so they go in quotes.
void AppendLiteral(std::string& picture, char c) {
    if (c == '\'') {
        picture += "''";
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        picture += '\'';
        picture += c;
        picture += '\'';
    } else {
        picture += c;
    }
}

}  // namespace

std::string TimeLocaleName(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* candidate : {lcAll, lcTime, lang}) {
        if (NonEmpty(candidate) != nullptr) {
            return candidate;
        }
    }
    return "C";
}

TLocaleData LoadLocaleData(const std::string& localeName) {
    locale_t locale = newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    }
    TLocaleData data;
    if (locale == static_cast<locale_t>(0)) {
        return data;
    }
    auto item = [locale](nl_item what) { return std::string(nl_langinfo_l(what, locale)); };
    data.amDesignator = item(AM_STR);
    data.pmDesignator = item(PM_STR);
    data.shortDatePicture = DatePictureFromStrftime(item(D_FMT));
    for (int i = 0; i < 12; ++i) {
        data.monthNames[i] = item(MON_1 + i);
        data.abbreviatedMonthNames[i] = item(ABMON_1 + i);
    }
    for (int i = 0; i < 7; ++i) {
        data.dayNames[i] = item(DAY_1 + i);
        data.abbreviatedDayNames[i] = item(ABDAY_1 + i);
    }
    freelocale(locale);
    return data;
}

TLocaleData UserLocaleData() {
    return LoadLocaleData(
        TimeLocaleName(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG")));
}

std::string DatePictureFromStrftime(std::string_view format) {
    std::string picture;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            AppendLiteral(picture, format[i]);
            continue;
        }
        char conversion = format[++i];
        // glibc's flags and field widths (%-d, %_m, %Ey) do not change which field it is.
        while ((conversion == '-' || conversion == '_' || conversion == '0' || conversion == '^' ||
                conversion == '#' || conversion == 'E' || conversion == 'O') &&
               i + 1 < format.size()) {
            conversion = format[++i];
        }
        switch (conversion) {
            case 'd':
                picture += "dd";
                break;
            case 'e':
                picture += "d";
                break;
            case 'm':
                picture += "MM";
                break;
            case 'y':
                picture += "yy";
                break;
            case 'Y':
                picture += "yyyy";
                break;
            case 'b':
            case 'h':
                picture += "MMM";
                break;
            case 'B':
                picture += "MMMM";
                break;
            case 'a':
                picture += "ddd";
                break;
            case 'A':
                picture += "dddd";
                break;
            case 'D':
                picture += "MM/dd/yy";
                break;
            case 'F':
                picture += "yyyy-MM-dd";
                break;
            case 'n':
            case 't':
                AppendLiteral(picture, ' ');
                break;
            case '%':
                AppendLiteral(picture, '%');
                break;
            default:
                break;  // a field a date picture cannot show is left out
        }
    }
    return picture;
}

}  // namespace vt
