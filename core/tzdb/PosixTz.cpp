/*
 * Parses POSIX TZ strings into offsets and daylight rules, and works out the wall time at which a
 * rule falls in a given year. ParsePosixTz walks the text once through a Scanner, left to right,
 * and gives nullopt at the first piece that does not fit, never a half-filled result. It checks
 * the zone names but does not keep them; PosixTzNames fetches them from the same text in a
 * separate, more lenient pass.
 */
#include "core/tzdb/PosixTz.h"

#include <cctype>

#include "core/model/CivilTime.h"

namespace vt {

namespace {

// Reads forward only: when Number, Name or Duration fails, the position may already have moved, so
// the caller has to give up rather than try another reading. Take moves only on a match.
class Scanner {
public:
    explicit Scanner(std::string_view text) : FText(text) {}

    bool AtEnd() const { return FPos == FText.size(); }
    // The '\0' at the end matches no digit, letter or sign, so the loops below stop there without
    // a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++FPos;
        return true;
    }
    std::optional<int> Number(int maxValue) {
        int value = 0;
        std::size_t digits = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (FText[FPos++] - '0');
            // Tested at each digit, so a long run of digits cannot overflow `value`. There is no
            // lower bound beyond zero; callers that need at least 1 test for it themselves.
            if (value > maxValue) {
                return std::nullopt;
            }
            ++digits;
        }
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }
    // A zone abbreviation: three or more letters, or anything quoted in <...>.
    bool Name() {
        if (Take('<')) {
            const std::size_t close = FText.find('>', FPos);
            // At least three characters must stand between the brackets, which "+09" just meets;
            // what they are is not checked.
            if (close == std::string_view::npos || close - FPos < 3) {
                return false;
            }
            FPos = close + 1;
            return true;
        }
        std::size_t letters = 0;
        while ((Peek() >= 'A' && Peek() <= 'Z') || (Peek() >= 'a' && Peek() <= 'z')) {
            ++FPos;
            ++letters;
        }
        return letters >= 3;
    }
    // [+-]hh[:mm[:ss]], signed.
    std::optional<std::chrono::seconds> Duration(int maxHours) {
        // The sign is taken first and applied to the whole sum at the end, so "-3:30" is minus
        // 12600 seconds, not minus three hours plus thirty minutes. A "+" is merely stepped over.
        const int sign = Take('-') ? -1 : (Take('+'), 1);
        const auto hours = Number(maxHours);
        if (!hours) {
            return std::nullopt;
        }
        int minutes = 0;
        int seconds = 0;
        if (Take(':')) {
            const auto m = Number(59);
            if (!m) {
                return std::nullopt;
            }
            minutes = *m;
            if (Take(':')) {
                const auto s = Number(59);
                if (!s) {
                    return std::nullopt;
                }
                seconds = *s;
            }
        }
        // `maxHours` bounds the hours alone: with a limit of 24, "24:59:59" still passes.
        return sign * (std::chrono::hours(*hours) + std::chrono::minutes(minutes) +
                       std::chrono::seconds(seconds));
    }

private:
    std::string_view FText;
    std::size_t FPos = 0;
};

// Reads one rule and stops at the first character that is not part of it; the caller checks for
// the comma or the end. "M10.5.0/3" gives month 10, week 5, day 0 and a time of three hours.
std::optional<TPosixDateRule> ParseRule(Scanner& in) {
    TPosixDateRule rule;
    if (in.Take('M')) {
        rule.kind = TPosixDateRule::Kind::MonthWeekDay;
        const auto month = in.Number(12);
        if (!month || *month < 1 || !in.Take('.')) {
            return std::nullopt;
        }
        const auto week = in.Number(5);
        if (!week || *week < 1 || !in.Take('.')) {
            return std::nullopt;
        }
        const auto day = in.Number(6);
        if (!day) {
            return std::nullopt;
        }
        rule.month = *month;
        rule.week = *week;
        rule.day = *day;
    } else if (in.Take('J')) {
        rule.kind = TPosixDateRule::Kind::Julian1;
        const auto day = in.Number(365);
        if (!day || *day < 1) {
            return std::nullopt;
        }
        rule.day = *day;
    } else {
        rule.kind = TPosixDateRule::Kind::Julian0;
        const auto day = in.Number(365);
        if (!day) {
            return std::nullopt;
        }
        rule.day = *day;
    }
    // Without a "/" the rule keeps the 02:00 that TPosixDateRule starts with.
    if (in.Take('/')) {
        const auto time = in.Duration(167);
        if (!time) {
            return std::nullopt;
        }
        rule.time = *time;
    }
    return rule;
}

}  // namespace

std::optional<TPosixTz> ParsePosixTz(std::string_view text) {
    Scanner in(text);
    TPosixTz tz;
    if (!in.Name()) {
        return std::nullopt;
    }
    const auto standardWest = in.Duration(24);  // POSIX counts offsets west of UTC
    if (!standardWest) {
        return std::nullopt;
    }
    // Turned to east of UTC: the "-1" of "CET-1" is read as minus one hour and stored as plus one.
    tz.standardOffset = -*standardWest;
    if (in.AtEnd()) {
        return tz;
    }
    if (!in.Name()) {
        return std::nullopt;
    }
    tz.hasDaylight = true;
    // One hour ahead of standard time unless the text gives an offset: "EST5EDT" yields -5 and -4
    // hours. It is set first so that the branch below only has to replace it.
    tz.daylightOffset = tz.standardOffset + std::chrono::hours(1);
    if (in.Peek() != ',' && !in.AtEnd()) {
        const auto daylightWest = in.Duration(24);
        if (!daylightWest) {
            return std::nullopt;
        }
        tz.daylightOffset = -*daylightWest;
    }
    if (in.AtEnd()) {
        // No rule given: the customary US one, as the C library assumes.
        tz.daylightStart = {TPosixDateRule::Kind::MonthWeekDay, 0, 3, 2, std::chrono::hours(2)};
        // The values follow the order of the struct's fields, day before month and week: day 0,
        // month 11, week 1 is the first Sunday of November.
        tz.daylightEnd = {TPosixDateRule::Kind::MonthWeekDay, 0, 11, 1, std::chrono::hours(2)};
        return tz;
    }
    if (!in.Take(',')) {
        return std::nullopt;
    }
    const auto start = ParseRule(in);
    if (!start || !in.Take(',')) {
        return std::nullopt;
    }
    const auto end = ParseRule(in);
    // Anything left after the second rule rejects the whole string.
    if (!end || !in.AtEnd()) {
        return std::nullopt;
    }
    tz.daylightStart = *start;
    tz.daylightEnd = *end;
    return tz;
}

// The time is added to the day as a plain duration, so a negative one, or one of 24 hours or more,
// moves the result to another date: "/-1" is 23:00 on the day before.
std::chrono::local_seconds RuleWallTime(const TPosixDateRule& rule, int year) {
    std::int64_t days = 0;
    switch (rule.kind) {
        case TPosixDateRule::Kind::Julian1: {
            // Day 60 is always March 1: February 29 is never counted.
            const int dayOfYear = rule.day + (IsLeapYear(year) && rule.day >= 60 ? 1 : 0);
            // `day` counts from 1, hence the -1. For J60 in 2024, dayOfYear is 61, and January 1
            // plus 60 days is March 1; in 2023 it is 60, and 59 days lead to March 1 as well.
            days = DaysFromCivil(year, 1, 1) + dayOfYear - 1;
            break;
        }
        case TPosixDateRule::Kind::Julian0:
            // Counts from 0 and includes February 29: day 59 is March 1 in a common year and
            // February 29 in a leap year.
            days = DaysFromCivil(year, 1, 1) + rule.day;
            break;
        case TPosixDateRule::Kind::MonthWeekDay: {
            // The weekday goes before the week here, the reverse of their order in "Mm.w.d".
            days = NthWeekdayOfMonth(year, rule.month, rule.day, rule.week);
            break;
        }
    }
    return std::chrono::local_seconds(std::chrono::days(days) + rule.time);
}

TPosixTzNames PosixTzNames(std::string_view text) {
    // A name is <quoted> or a run of letters; an offset follows each.
    const auto name = [&text]() {
        std::string found;
        if (!text.empty() && text[0] == '<') {
            const std::size_t end = text.find('>');
            if (end == std::string_view::npos) {
                // An unclosed bracket drops the rest of the text, so this name and any asked for
                // after it are empty.
                text = {};
                return found;
            }
            found = std::string(text.substr(1, end - 1));
            text.remove_prefix(end + 1);
        } else {
            while (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0) {
                found += text[0];
                text.remove_prefix(1);
            }
        }
        // Skips the offset up to the next name. Stopping at a comma keeps the "M" of a rule from
        // being taken for a daylight name when the string has none.
        while (!text.empty() && text[0] != ',' && text[0] != '<' &&
               std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
            text.remove_prefix(1);
        }
        return found;
    };
    TPosixTzNames names;
    // Each call cuts what it read off the front of `text`, so the order of the two matters. For
    // "<+09>-9" the first returns "+09" and uses up the "-9", leaving the second nothing.
    names.standard = name();
    names.daylight = name();
    return names;
}

}  // namespace vt
