// vtclock-zones: prints the clock's zone catalogue, one zone per line, tab-separated:
// index, key, display name, Bias, StandardBias, DaylightBias, StandardDate, DaylightDate
// and, with --at, the local time a clock of that zone shows at the given UTC instant in
// a program started at --started (default: now) that has run since.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/model/CivilTime.h"
#include "core/model/TimeZones.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneCatalogue.h"

namespace {

// The literals join into one string, and each platform's branch must end with the semicolon that
// closes the declaration.
constexpr char kUsage[] =
    "Usage: vtclock-zones [--started YYYY-MM-DDTHH:MM:SSZ] [--at YYYY-MM-DDTHH:MM:SSZ]\n"
    "Lists the zones a Vantri.Clock offers, in catalogue order, tab-separated:\n"
    "index, key name, display name, Bias, StandardBias, DaylightBias (minutes),\n"
    "StandardDate and DaylightDate (wYear,wMonth,wDayOfWeek,wDay,wHour,wMinute,\n"
    "wSecond,wMilliseconds).\n"
    "  --at T        adds the local date and time (YYYY-MM-DDTHH:MM:SS) that a clock\n"
    "                of each zone shows at the UTC instant T, with the rules in force\n"
    "                then.\n"
    "  --started S   the program was started at the UTC instant S (default: now) and\n"
    "                has run since, refreshing its rules as it goes; T may lie years\n"
    "                after S, or before it (the system clock was set back).\n"
#ifdef _WIN32
    "The zone database is the registry's key HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\\n"
    "Windows NT\\CurrentVersion\\Time Zones, with each zone's rules by year.\n";
#else
    "The zone database is $TZDIR, else /usr/share/zoneinfo.\n";
#endif

// Exactly YYYY-MM-DDTHH:MM:SSZ, digits where the pattern has them.
std::optional<vt::SYSTEMTIME> ParseInstant(const char* text) {
    // A 'd' stands for any digit and every other character for itself. sizeof counts the closing
    // null, hence the minus one: 20 characters are wanted.
    constexpr char kPattern[] = "dddd-dd-ddTdd:dd:ddZ";
    if (std::strlen(text) != sizeof kPattern - 1) {
        return std::nullopt;
    }
    for (std::size_t i = 0; kPattern[i] != '\0'; ++i) {
        // isdigit is undefined for negative values, which a plain char above 127 can be, so the
        // cast comes first.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) {
            return std::nullopt;
        }
    }
    // Needs the digit check above, since it tests nothing itself. "2025" builds up as 2, 20, 202,
    // 2025, and four digits give at most 9999, which fits a WORD.
    auto number = [text](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return static_cast<vt::WORD>(value);
    };
    const vt::SYSTEMTIME time{number(0, 4),  number(5, 2),  0, number(8, 2), number(11, 2),
                              number(14, 2), number(17, 2), 0};
    // The pattern alone would let month 13 or hour 25 through. 1601 is the year Windows file times
    // begin.
    if (time.wYear < 1601 || !vt::IsValidSystemTime(time)) {
        return std::nullopt;
    }
    return vt::UnixMsToSystemTime(vt::SystemTimeToUnixMs(time));  // fills in the weekday
}

// What of a bad argument goes into a message: enough to recognise it.
std::string Shown(const char* argument) {
    constexpr std::size_t kMost = 40;
    // Reading one byte past the limit is enough to tell that the text is longer: 40 bytes are
    // shown whole, 41 become the first 40 and "...".
    const std::string text(argument, strnlen(argument, kMost + 1));
    return text.size() > kMost ? text.substr(0, kMost) + "..." : text;
}

std::string DateField(const vt::SYSTEMTIME& d) {
    // Eight fields of at most five digits and seven commas need 47 characters and the null, so
    // nothing is cut off.
    char text[96];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%u,%u,%u,%u", d.wYear, d.wMonth, d.wDayOfWeek,
                  d.wDay, d.wHour, d.wMinute, d.wSecond, d.wMilliseconds);
    return text;
}

}  // namespace

// Arguments are settled first, then the catalogue is read as of the start, moved on to the asked
// instant and printed. Exit status is 0 for success or help, 1 for an unreadable zone database and
// 2 for a bad argument.
int main(int argc, char** argv) {
    std::optional<vt::SYSTEMTIME> at;
    std::optional<vt::SYSTEMTIME> started;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Points at the variable the option fills, so both options share the parsing below; null
        // means the argument is neither.
        std::optional<vt::SYSTEMTIME>* option = std::strcmp(argv[i], "--at") == 0        ? &at
                                                : std::strcmp(argv[i], "--started") == 0 ? &started
                                                                                         : nullptr;
        // An option without a value, or given a second time, fails this test and ends in the
        // unknown argument message. The increment steps over the value.
        if (option != nullptr && i + 1 < argc && !*option) {
            *option = ParseInstant(argv[++i]);
            if (!*option) {
                std::fprintf(stderr,
                             "vtclock-zones: bad instant '%s' (want YYYY-MM-DDTHH:MM:SSZ)\n",
                             Shown(argv[i]).c_str());
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "vtclock-zones: unknown argument '%s' (see --help)\n",
                     Shown(argv[i]).c_str());
        return 2;
    }

    using std::chrono::floor;
    using std::chrono::seconds;
    // Without --started the program counts as started now; either way the time is cut to whole
    // seconds.
    const std::chrono::sys_seconds start = started
                                               ? floor<seconds>(vt::SystemTimeToUnixMs(*started))
                                               : floor<seconds>(std::chrono::system_clock::now());
    vt::TZoneCatalogue catalogue = vt::ReadSystemZoneCatalogue(start);
    if (!catalogue.read) {
        // An empty directory means the zones come from the registry, so the message names that
        // instead.
        const std::string& dir = catalogue.rules->Dir();
        std::fprintf(stderr, "vtclock-zones: cannot read the zone database in %s\n",
                     dir.empty() ? "the registry" : dir.c_str());
        return 1;
    }
    // Must come before the printing: the rule columns and the local time are both taken from the
    // zones after this run. Without --at they stay as read for the start.
    if (at) {
        catalogue.rules->RunUntil(catalogue.zones, floor<seconds>(vt::SystemTimeToUnixMs(*at)));
    }
    const vt::TTimeZoneList& zones = catalogue.zones;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const vt::TTimeZoneInfo& zone = *zones[i];
        std::printf("%zu\t%s\t%s\t%d\t%d\t%d\t%s\t%s", i, zone.KeyName.c_str(),
                    zone.DisplayName.c_str(), zone.TZI.Bias, zone.TZI.StandardBias,
                    zone.TZI.DaylightBias, DateField(zone.TZI.StandardDate).c_str(),
                    DateField(zone.TZI.DaylightDate).c_str());
        // With --at a line has nine columns, otherwise eight.
        if (at) {
            vt::SYSTEMTIME local = *at;
            // Bias is minutes to add to local time to reach UTC: with -60 and no daylight time in
            // force, 12:00 UTC prints as 13:00.
            vt::SystemTimeToTzSpecificLocalTime(&zone.TZI, &*at, &local);
            std::printf("\t%04u-%02u-%02uT%02u:%02u:%02u", local.wYear, local.wMonth, local.wDay,
                        local.wHour, local.wMinute, local.wSecond);
        }
        std::putchar('\n');
    }
    return 0;
}
