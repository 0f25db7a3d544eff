// A locale's time data from the system's locale database (GetLocaleInfoEx), whose short
// date format is already a date picture.
#include <cstdlib>

#include "core/model/LocaleData.h"
#include "core/windows/Win32.h"

namespace vt {

namespace {

std::string Info(const wchar_t* locale, LCTYPE what) {
    wchar_t buffer[128];
    const int chars = GetLocaleInfoEx(locale, what, buffer, static_cast<int>(std::size(buffer)));
    return chars > 1 ? win32::Utf8(std::wstring_view(buffer, static_cast<std::size_t>(chars - 1)))
                     : std::string();
}

TLocaleData Load(const wchar_t* locale) {
    TLocaleData data;
    const std::string am = Info(locale, LOCALE_S1159);
    const std::string pm = Info(locale, LOCALE_S2359);
    if (!am.empty() && !pm.empty()) {  // as on other systems: a 12-hour text needs both
        data.amDesignator = am;
        data.pmDesignator = pm;
        // The locale's time format shows where the words stand ("tt h:mm:ss"); a 24-hour
        // one has none, and the mark's position setting says it instead.
        const std::string format = Info(locale, LOCALE_STIMEFORMAT);
        if (format.find('t') != std::string::npos) {
            data.designatorPlace = DesignatorPlaceIn(format, {"t"}, {"h", "H"});
        } else if (Info(locale, LOCALE_ITIMEMARKPOSN) == "1") {
            data.designatorPlace = TDesignatorPlace::Before;
        }
    }
    if (std::string picture = Info(locale, LOCALE_SSHORTDATE); !picture.empty()) {
        data.shortDatePicture = std::move(picture);
    }
    for (int i = 0; i < 12; ++i) {
        data.monthNames[i] = Info(locale, LOCALE_SMONTHNAME1 + i);
        data.abbreviatedMonthNames[i] = Info(locale, LOCALE_SABBREVMONTHNAME1 + i);
    }
    // The system counts days from Monday (DAYNAME1), the clock from Sunday.
    for (int i = 0; i < 7; ++i) {
        const int fromMonday = (i + 6) % 7;
        data.dayNames[i] = Info(locale, LOCALE_SDAYNAME1 + fromMonday);
        data.abbreviatedDayNames[i] = Info(locale, LOCALE_SABBREVDAYNAME1 + fromMonday);
    }
    return data;
}

}  // namespace

std::string ToUtf8(std::string_view text, const std::string& codeset) {
    // Code pages by number ("CP1252"); UTF-8, ASCII and names unknown here pass as they are.
    const unsigned long codePage =
        codeset.rfind("CP", 0) == 0 ? std::strtoul(codeset.c_str() + 2, nullptr, 10) : 0;
    if (codePage == 0 || codePage == CP_UTF8 || text.empty()) {
        return std::string(text);
    }
    const int chars = MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(),
                                          static_cast<int>(text.size()), nullptr, 0);
    if (chars <= 0) {
        return std::string(text);
    }
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(), static_cast<int>(text.size()),
                        wide.data(), chars);
    return win32::Utf8(wide);
}

TLocaleData LoadLocaleData(const std::string& localeName) {
    // "de_DE.UTF-8" is "de-DE" here; "C", "POSIX" and unknown names are the invariant
    // locale, whose texts are the English ones.
    std::string name = LocaleBaseName(localeName);
    for (char& c : name) {
        c = c == '_' ? '-' : c;
    }
    const std::wstring wide = win32::Wide(name);
    const bool known = name != "C" && name != "POSIX" && IsValidLocaleName(wide.c_str());
    return Load(known ? wide.c_str() : LOCALE_NAME_INVARIANT);
}

TLocaleData UserLocaleData() {
    return Load(LOCALE_NAME_USER_DEFAULT);
}

}  // namespace vt
