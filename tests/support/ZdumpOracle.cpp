/*
 * Asks two outside readers about a zone file. The zdump program is run and its printed lines are
 * parsed back into instants and offsets; the C library is pointed at the file through TZ for one
 * conversion and then set back. TZ belongs to the whole process, so no other thread should use
 * local time or the environment during that call.
 */
#include "tests/support/ZdumpOracle.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vt::test {

std::vector<ZdumpPoint> ZdumpTransitions(const std::string& path, std::chrono::sys_seconds lo,
                                         std::chrono::sys_seconds hi) {
    const std::string command = "zdump -v -t " + std::to_string(lo.time_since_epoch().count()) +
                                "," + std::to_string(hi.time_since_epoch().count()) + " '" + path +
                                "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        throw std::runtime_error("cannot run zdump");
    }
    std::vector<ZdumpPoint> points;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        // "<path>  Sun Mar 28 00:59:59 2027 UT = ... isdst=0 gmtoff=3600"
        const char* gmtoff = std::strstr(line, "gmtoff=");
        const char* ut = std::strstr(line, " UT = ");
        // A line without both marks states no offset to compare with, so it is passed over.
        if (gmtoff == nullptr || ut == nullptr) {
            continue;
        }
        // Each line starts with the path just as it was given, so the date follows after that many
        // characters.
        const char* date = line + path.size();
        tm fields{};
        if (strptime(date, " %a %b %d %H:%M:%S %Y", &fields) == nullptr) {
            continue;
        }
        // timegm takes the fields as UTC, where mktime would apply the machine's zone. The 7 skips
        // "gmtoff=", so "gmtoff=3600" gives 3600.
        points.push_back({std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields))),
                          std::chrono::seconds(std::atoi(gmtoff + 7))});
    }
    return points;
}

std::chrono::seconds LibcOffsetAt(const std::string& path, std::chrono::sys_seconds t) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text `saved` points to. Later `saved` is only
    // tested for null, to tell an unset TZ from an empty one.
    const std::string previous = saved != nullptr ? saved : "";
    // The colon marks the rest as a file to load. tzset must follow, as localtime_r need not look
    // at TZ again by itself.
    setenv("TZ", (":" + path).c_str(), 1);
    tzset();
    const time_t when = static_cast<time_t>(t.time_since_epoch().count());
    tm local{};
    localtime_r(&when, &local);
    if (saved != nullptr) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace vt::test
