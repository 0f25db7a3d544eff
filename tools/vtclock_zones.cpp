// vtclock-zones: prints the clock's zone catalogue, one zone per line, tab-separated:
// index, key, display name, Bias, StandardBias, DaylightBias, StandardDate, DaylightDate
// and, with --at, the local time a clock of that zone shows at the given UTC instant.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "CivilTime.h"
#include "TimeZones.h"
#include "ZoneConversion.h"
#include "ZoneInfoRegistry.h"

namespace {

constexpr char kUsage[] =
    "Usage: vtclock-zones [--at YYYY-MM-DDTHH:MM:SSZ]\n"
    "Lists the zones a Vantri.Clock offers, in catalogue order, tab-separated:\n"
    "index, key name, display name, Bias, StandardBias, DaylightBias (minutes),\n"
    "StandardDate and DaylightDate (wYear,wMonth,wDayOfWeek,wDay,wHour,wMinute,\n"
    "wSecond,wMilliseconds).\n"
    "  --at T   adds the local date and time (YYYY-MM-DDTHH:MM:SS) that a clock of\n"
    "           each zone shows at the UTC instant T.\n"
    "The zone database is $TZDIR, else /usr/share/zoneinfo.\n";

std::optional<vt::SYSTEMTIME> ParseInstant(const char* text) {
    int year, month, day, hour, minute, second, consumed = 0;
    if (std::strlen(text) != 20 ||
        std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute,
                    &second, &consumed) != 6 ||
        consumed != 20 || year < 1601) {
        return std::nullopt;
    }
    const vt::SYSTEMTIME time{static_cast<vt::WORD>(year),
                              static_cast<vt::WORD>(month),
                              0,
                              static_cast<vt::WORD>(day),
                              static_cast<vt::WORD>(hour),
                              static_cast<vt::WORD>(minute),
                              static_cast<vt::WORD>(second),
                              0};
    if (!vt::IsValidSystemTime(time)) {
        return std::nullopt;
    }
    return vt::UnixMsToSystemTime(vt::SystemTimeToUnixMs(time));  // fills in the weekday
}

std::string DateField(const vt::SYSTEMTIME& d) {
    char text[96];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%u,%u,%u,%u", d.wYear, d.wMonth, d.wDayOfWeek,
                  d.wDay, d.wHour, d.wMinute, d.wSecond, d.wMilliseconds);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<vt::SYSTEMTIME> at;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--at") == 0 && i + 1 < argc && !at) {
            at = ParseInstant(argv[++i]);
            if (!at) {
                std::fprintf(stderr,
                             "vtclock-zones: bad instant '%s' (want YYYY-MM-DDTHH:MM:SSZ)\n",
                             argv[i]);
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "vtclock-zones: unknown argument '%s' (see --help)\n", argv[i]);
        return 2;
    }

    vt::TTimeZoneList zones;
    if (!vt::GetTimeZones(*vt::SystemZoneRegistry(), zones)) {
        std::fprintf(stderr, "vtclock-zones: cannot read the zone database in %s\n",
                     vt::SystemZoneinfoDir().c_str());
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
