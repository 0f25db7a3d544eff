#include "core/LocaleData.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>

namespace vt {

namespace {

const char* NonEmpty(const char* value) {
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Builds a picture from fields and literal text; letters are picture letters or may
// become some, so literal ones go in quotes, a run of them in one pair.
class PictureBuilder {
public:
    void Field(const char* letters) {
        CloseQuote();
        picture_ += letters;
    }
    void Literal(char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !quoted_) {
            picture_ += '\'';
            quoted_ = true;
        } else if (!letter && c != '\'' && quoted_) {
            CloseQuote();
        }
        picture_ += c == '\'' ? "''" : std::string(1, c);
    }
    std::string Take() {
        CloseQuote();
        return std::move(picture_);
    }

private:
    void CloseQuote() {
        if (quoted_) {
            picture_ += '\'';
            quoted_ = false;
        }
    }
    std::string picture_;
    bool quoted_ = false;
};

}  // namespace

std::string TimeLocaleName(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* candidate : {lcAll, lcTime, lang}) {
        if (NonEmpty(candidate) != nullptr) {
            return candidate;
        }
    }
    return "C";
}

std::string ToUtf8(std::string_view text, const std::string& codeset) {
    if (codeset.empty() || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") {
        return std::string(text);  // UTF-8 already, or ASCII, which is UTF-8 too
    }
    const iconv_t converter = iconv_open("UTF-8", codeset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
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

TLocaleData LoadLocaleData(const std::string& localeName) {
    const int categories = LC_TIME_MASK | LC_CTYPE_MASK;  // the texts, and their codeset
    locale_t locale = newlocale(categories, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        locale = newlocale(categories, "C", static_cast<locale_t>(0));
    }
    TLocaleData data;
    if (locale == static_cast<locale_t>(0)) {
        return data;
    }
    const std::string codeset = nl_langinfo_l(CODESET, locale);
    auto item = [locale, &codeset](nl_item what) {
        return ToUtf8(nl_langinfo_l(what, locale), codeset);
    };
    // A locale without designators would make 01:58 and 13:58 read alike in 12-hour
    // text: such a clock says AM and PM.
    const std::string am = item(AM_STR);
    const std::string pm = item(PM_STR);
    if (!am.empty() && !pm.empty()) {
        data.amDesignator = am;
        data.pmDesignator = pm;
    }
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
    PictureBuilder picture;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            picture.Literal(format[i]);
            continue;
        }
        char conversion = format[++i];
        // glibc's flags and alternatives (%_m, %Ey) do not change which field it is;
        // "-" drops the padding.
        bool unpadded = false;
        while ((conversion == '-' || conversion == '_' || conversion == '0' || conversion == '^' ||
                conversion == '#' || conversion == 'E' || conversion == 'O') &&
               i + 1 < format.size()) {
            unpadded |= conversion == '-';
            conversion = format[++i];
        }
        switch (conversion) {
            case 'd':
                picture.Field(unpadded ? "d" : "dd");
                break;
            case 'e':
                picture.Field("d");
                break;
            case 'm':
                picture.Field(unpadded ? "M" : "MM");
                break;
            case 'y':
                picture.Field("yy");
                break;
            case 'Y':
                picture.Field("yyyy");
                break;
            case 'b':
            case 'h':
                picture.Field("MMM");
                break;
            case 'B':
                picture.Field("MMMM");
                break;
            case 'a':
                picture.Field("ddd");
                break;
            case 'A':
                picture.Field("dddd");
                break;
            case 'D':
                picture.Field("MM/dd/yy");
                break;
            case 'F':
                picture.Field("yyyy-MM-dd");
                break;
            case 'n':
            case 't':
                picture.Literal(' ');
                break;
            case '%':
                picture.Literal('%');
                break;
            default:
                break;  // a field a date picture cannot show is left out
        }
    }
    return picture.Take();
}

}  // namespace vt
