// What a clock takes from the user's locale: the AM/PM designators and where they
// stand, the short date picture, and the names a date picture may ask for.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// Where a language writes AM/PM: after the time ("1:10 PM"), in front of it
// ("午後1:10"), or in front with a space ("오후 1:10").
enum class TDesignatorPlace { After, Before, BeforeSpaced };

struct TLocaleData {
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    TDesignatorPlace designatorPlace = TDesignatorPlace::After;
    std::string shortDatePicture = "M/d/yyyy";
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;  // [0] = Sunday
    std::array<std::string, 7> abbreviatedDayNames;
};

// A POSIX locale name without its codeset and modifier: "pt_BR.UTF-8@euro" is "pt_BR",
// as ICU and Windows name locales.
std::string LocaleBaseName(std::string_view posixName);

// The locale a program's time texts follow by POSIX rules: the first non-empty of
// LC_ALL, LC_TIME and LANG, else "C".
std::string TimeLocaleName(const char* lcAll, const char* lcTime, const char* lang);

// The locale's time data from the C library, as UTF-8 whatever the locale's codeset.
// A locale that is not installed gives the "C" locale's data. Where the C library has
// no AM/PM designators for the locale (most of Europe's, Arabic), CLDR's are taken;
// without those too, "AM" and "PM".
TLocaleData LoadLocaleData(const std::string& localeName);

// `text` in the character set `codeset` (as nl_langinfo names it) as UTF-8; a byte the
// set does not define becomes "?".
std::string ToUtf8(std::string_view text, const std::string& codeset);

// Where `format` puts its designator field against its first hour field: `designator`
// and `hours` list the format's spellings of them ("%p"; "%I", "%l" for strftime, "a";
// "h", "K" for CLDR patterns). After when it has no designator or no hour.
TDesignatorPlace DesignatorPlaceIn(std::string_view format,
                                   std::initializer_list<std::string_view> designator,
                                   std::initializer_list<std::string_view> hours);

// The AM/PM words CLDR gives a POSIX locale name ("es_ES.UTF-8": "a. m.", "p. m."), and
// where its 12-hour time writes them; nothing where the build has no ICU.
struct TDayPeriods {
    std::string am, pm;
    TDesignatorPlace place = TDesignatorPlace::After;
};
std::optional<TDayPeriods> CldrDayPeriods(const std::string& localeName);
// CLDR's short date of a POSIX locale as a date picture of digits ("yyyy/MM/dd" for
// ja_JP); nothing without ICU, or where the pattern asks for more than day, month, year.
std::optional<std::string> CldrShortDatePicture(const std::string& localeName);

// LoadLocaleData for the locale named by this process's environment.
TLocaleData UserLocaleData();

// Turns a strftime date format ("%d.%m.%Y") into the equivalent date picture
// ("dd.MM.yyyy"); what has no picture letter is kept as quoted literal text.
std::string DatePictureFromStrftime(std::string_view format);

}  // namespace vt
