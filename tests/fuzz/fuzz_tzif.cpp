// The TZif reader, the zone timeline on what it reads, and rules fitted to it.
#include <chrono>
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/Tzif.h"
#include "core/tzdb/ZoneTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view reads the fuzzer's bytes in place, without a copy and without a terminating NUL, so
    // the reader has to go by the length.
    const std::optional<vt::TTzif> tzif =
        vt::ParseTzif(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tzif) {
        return 0;
    }
    const std::optional<vt::TZoneTimeline> timeline = vt::TZoneTimeline::FromTzif(*tzif);
    // A file may parse and still make no timeline; that is a valid end here, not a failure.
    if (!timeline) {
        return 0;
    }
    using std::chrono::days;
    using std::chrono::seconds;
    using std::chrono::sys_seconds;
    const sys_seconds fixtureNow(seconds(1797336000));  // 2026-12-15 12:00 UTC
    // The epoch, the fixture moment and the start of 2100.
    for (const sys_seconds t : {sys_seconds(), fixtureNow, sys_seconds(seconds(4102444800))}) {
        timeline->StateAt(t);
        // 800 days around each moment, so that more than two years of changes are asked for.
        timeline->ChangesIn(t - days(400), t + days(400));
    }
    vt::FitZoneRules(*timeline, fixtureNow);
    return 0;
}
