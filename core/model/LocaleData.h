// What a clock takes from the user's locale: the AM/PM designators, the short date
// picture, and the names a date picture may ask for.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vt {

struct TLocaleData {
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string shortDatePicture = "M/d/yyyy";
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;  // [0] = Sunday
    std::array<std::string, 7> abbreviatedDayNames;
};

// The locale a program's time texts follow by POSIX rules: the first non-empty of
// LC_ALL, LC_TIME and LANG, else "C".
std::string TimeLocaleName(const char* lcAll, const char* lcTime, const char* lang);

// The locale's time data from the C library, as UTF-8 whatever the locale's codeset.
// A locale that is not installed gives the "C" locale's data; one without AM/PM
// designators keeps "AM" and "PM".
TLocaleData LoadLocaleData(const std::string& localeName);

// `text` in the character set `codeset` (as nl_langinfo names it) as UTF-8; a byte the
// set does not define becomes "?".
std::string ToUtf8(std::string_view text, const std::string& codeset);

// LoadLocaleData for the locale named by this process's environment.
TLocaleData UserLocaleData();

// Turns a strftime date format ("%d.%m.%Y") into the equivalent date picture
// ("dd.MM.yyyy"); what has no picture letter is kept as quoted literal text.
std::string DatePictureFromStrftime(std::string_view format);

}  // namespace vt
