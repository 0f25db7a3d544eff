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
#ifdef _WIN32
#include "core/rules/RegistryRuleBook.h"
#else
#include "core/rules/ZoneInfoRegistry.h"
#include "core/rules/ZoneRuleBook.h"
#endif

namespace {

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
    constexpr char kPattern[] = "dddd-dd-ddTdd:dd:ddZ";
    if (std::strlen(text) != sizeof kPattern - 1) {
        return std::nullopt;
    }
    for (std::size_t i = 0; kPattern[i] != '\0'; ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) {
            return std::nullopt;
        }
    }
    auto number = [text](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return static_cast<vt::WORD>(value);
    };
    const vt::SYSTEMTIME time{number(0, 4),  number(5, 2),  0, number(8, 2), number(11, 2),
                              number(14, 2), number(17, 2), 0};
    if (time.wYear < 1601 || !vt::IsValidSystemTime(time)) {
        return std::nullopt;
    }
    return vt::UnixMsToSystemTime(vt::SystemTimeToUnixMs(time));  // fills in the weekday
}

// What of a bad argument goes into a message: enough to recognise it.
std::string Shown(const char* argument) {
    constexpr std::size_t kMost = 40;
    const std::string text(argument, strnlen(argument, kMost + 1));
    return text.size() > kMost ? text.substr(0, kMost) + "..." : text;
}

#ifdef _WIN32
// The registry's catalogue, each zone with the rules of the year it is in at `start`
// and, with `at`, brought to that moment as a program running since would have.
bool ReadCatalogue(std::chrono::sys_seconds start, std::optional<std::chrono::sys_seconds> at,
                   vt::TTimeZoneList& zones) {
    const std::unique_ptr<vt::TRegistry> registry = vt::SystemZoneRegistry();
    if (!vt::GetTimeZones(*registry, zones)) {
        std::fprintf(stderr, "vtclock-zones: cannot read the zone database in the registry\n");
        return false;
    }
    vt::TRegistryRuleBook rules(*registry);
    rules.Refresh(zones, start);
    if (at) {
        rules.RunUntil(zones, *at);
    }
    return true;
}
#else
// The tz database's catalogue, each zone with rules fitted at `start` and, with `at`,
// refitted on the way to that moment as a program running since would have.
bool ReadCatalogue(std::chrono::sys_seconds start, std::optional<std::chrono::sys_seconds> at,
                   vt::TTimeZoneList& zones) {
    auto rules = std::make_shared<vt::TZoneRuleBook>(vt::SystemZoneinfoDir());
    vt::TZoneInfoRegistry registry(rules, start);
    if (!vt::GetTimeZones(registry, zones)) {
        std::fprintf(stderr, "vtclock-zones: cannot read the zone database in %s\n",
                     rules->Dir().c_str());
        return false;
    }
    if (at) {
        rules->Refresh(zones, start);
        rules->RunUntil(zones, *at);
    }
    return true;
}
#endif

std::string DateField(const vt::SYSTEMTIME& d) {
    char text[96];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%u,%u,%u,%u", d.wYear, d.wMonth, d.wDayOfWeek,
                  d.wDay, d.wHour, d.wMinute, d.wSecond, d.wMilliseconds);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<vt::SYSTEMTIME> at;
    std::optional<vt::SYSTEMTIME> started;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::optional<vt::SYSTEMTIME>* option = std::strcmp(argv[i], "--at") == 0        ? &at
                                                : std::strcmp(argv[i], "--started") == 0 ? &started
                                                                                         : nullptr;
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
    const std::chrono::sys_seconds start = started
                                               ? floor<seconds>(vt::SystemTimeToUnixMs(*started))
                                               : floor<seconds>(std::chrono::system_clock::now());
    vt::TTimeZoneList zones;
    if (!ReadCatalogue(
            start, at ? std::optional(floor<seconds>(vt::SystemTimeToUnixMs(*at))) : std::nullopt,
            zones)) {
        return 1;
    }
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const vt::TTimeZoneInfo& zone = *zones[i];
        std::printf("%zu\t%s\t%s\t%d\t%d\t%d\t%s\t%s", i, zone.KeyName.c_str(),
                    zone.DisplayName.c_str(), zone.TZI.Bias, zone.TZI.StandardBias,
                    zone.TZI.DaylightBias, DateField(zone.TZI.StandardDate).c_str(),
                    DateField(zone.TZI.DaylightDate).c_str());
        if (at) {
            vt::SYSTEMTIME local = *at;
            vt::SystemTimeToTzSpecificLocalTime(&zone.TZI, &*at, &local);
            std::printf("\t%04u-%02u-%02uT%02u:%02u:%02u", local.wYear, local.wMonth, local.wDay,
                        local.wHour, local.wMinute, local.wSecond);
        }
        std::putchar('\n');
    }
    return 0;
}
