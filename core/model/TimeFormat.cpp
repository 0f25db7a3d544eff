/*
 * Expands time and date pictures into text. GetTimeFormatA and GetDateFormatA first refuse values
 * out of range, then give Expand a callback that writes the letters they know, while Expand itself
 * handles quotes, runs and literal characters. Deliver copies the finished text out as the last
 * step, so a refusal on the way leaves the caller's buffer untouched.
 */
#include "core/model/TimeFormat.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/model/CivilTime.h"

namespace vt {

namespace {

// minDigits is a lower bound and cuts nothing off: 5 with 2 gives "05", 12 with 1 gives "12".
void AppendNumber(std::string& out, int value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(minDigits - digits.size(), '0');
    }
    out += digits;
}

// Expands `picture`; `field` writes the text of a run of `count` equal picture
// letters and answers false for a letter that is not one of its own.
template <typename Field>
std::string Expand(std::string_view picture, Field field) {
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'' && i + 1 < picture.size() && picture[i + 1] == '\'') {
            out += '\'';  // '' is a quote, outside quoted text as inside it
            i += 2;
            continue;
        }
        // Quoted text runs to the next single quote, or to the end of the picture if none follows.
        // At 13:00 "h 'o''clock'" gives "1 o'clock".
        if (c == '\'') {
            ++i;
            while (i < picture.size()) {
                if (picture[i] == '\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += picture[i++];
            }
            continue;
        }
        // The length of the run selects the form, so "mm" must reach the callback as one field and
        // not as two.
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) {
            ++run;
        }
        if (field(out, c, static_cast<int>(run))) {
            i += run;
        } else {
            // Only one character is copied and the scan resumes at the next; the callbacks refuse
            // by letter and not by count, so the rest of the run comes out the same way.
            out += c;
            ++i;
        }
    }
    return out;
}

int Deliver(const std::string& text, char* buffer, int size) {
    // The extra byte is the terminator, which the copy from c_str() includes. A text that does not
    // fit is refused whole, never cut: five bytes need a size of at least 6.
    const int needed = static_cast<int>(text.size()) + 1;
    if (buffer == nullptr || size < needed) {
        return 0;
    }
    std::memcpy(buffer, text.c_str(), needed);
    return needed;
}

}  // namespace

int GetTimeFormatA(const TLocaleData& locale, DWORD /*flags*/, const SYSTEMTIME& time,
                   const char* picture, char* buffer, int size) {
    if (picture == nullptr || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59) {
        return 0;
    }
    const std::string text = Expand(picture, [&](std::string& out, char c, int count) {
        // Runs longer than two count as two, so "hhh" reads like "hh".
        const int digits = count >= 2 ? 2 : 1;
        // Noon already belongs to PM: hour 12 takes pmDesignator and hour 0 amDesignator.
        const std::string& designator = time.wHour < 12 ? locale.amDesignator : locale.pmDesignator;
        switch (c) {
            case 'h':
                // Hours 0 and 12 both leave a remainder of 0 and are shown as 12; 13 becomes 1.
                AppendNumber(out, time.wHour % 12 == 0 ? 12 : time.wHour % 12, digits);
                break;
            case 'H':
                AppendNumber(out, time.wHour, digits);
                break;
            case 'm':
                AppendNumber(out, time.wMinute, digits);
                break;
            case 's':
                AppendNumber(out, time.wSecond, digits);
                break;
            case 't':
                out += count >= 2 ? designator : designator.substr(0, 1);
                break;
            default:
                return false;
        }
        return true;
    });
    return Deliver(text, buffer, size);
}

int GetDateFormatA(const TLocaleData& locale, DWORD flags, const SYSTEMTIME& date,
                   const char* picture, char* buffer, int size) {
    // Only the date is checked; the time fields of the record play no part here.
    if (!IsRealDate(date.wYear, date.wMonth, date.wDay)) {
        return 0;
    }
    if (picture == nullptr) {
        // The flags matter only when there is no picture; a picture from the caller is used
        // whatever they hold.
        if (flags != DATE_SHORTDATE) {
            return 0;
        }
        picture = locale.shortDatePicture.c_str();
    }
    // The weekday comes from the date itself, whatever wDayOfWeek holds.
    const int weekday = WeekdayFromDays(DaysFromCivil(date.wYear, date.wMonth, date.wDay));
    const std::string text = Expand(picture, [&](std::string& out, char c, int count) {
        switch (c) {
            case 'd':
                if (count <= 2) {
                    // The run length doubles as the minimum width: day 7 is "7" for d and "07" for
                    // dd.
                    AppendNumber(out, date.wDay, count);
                } else {
                    out +=
                        count == 3 ? locale.abbreviatedDayNames[weekday] : locale.dayNames[weekday];
                }
                break;
            case 'M':
                if (count <= 2) {
                    AppendNumber(out, date.wMonth, count);
                } else {
                    // Months count from 1 and the name arrays from 0.
                    out += count == 3 ? locale.abbreviatedMonthNames[date.wMonth - 1]
                                      : locale.monthNames[date.wMonth - 1];
                }
                break;
            case 'y':
                if (count <= 2) {
                    // For 2005 the remainder is 5, so y gives "5" and yy gives "05".
                    AppendNumber(out, date.wYear % 100, count);
                } else {
                    // Three or more letters give the whole year, padded to four digits.
                    AppendNumber(out, date.wYear, 4);
                }
                break;
            // Leaving the switch answers true, so the run is consumed with nothing written;
            // answering false would copy the letters into the text.
            case 'g':
                break;  // no era is shown for the Gregorian calendar
            default:
                return false;
        }
        return true;
    });
    return Deliver(text, buffer, size);
}

}  // namespace vt
