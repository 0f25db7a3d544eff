// The zone search built from outside tables (tzdata.zi, zone.tab, iso3166.tab, a table
// of places) and asked any text: every hit is a row of the catalogue.
#include <chrono>
#include <cstdlib>

#include "FuzzInput.h"
#include "core/search/ZoneSearchIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by all inputs, so nothing below may change it. Four names are enough,
    // as the fuzzed tables supply the variety.
    static const vt::TTimeZoneList zones = [] {
        vt::TTimeZoneList list;
        for (const char* name : {"Asia/Kolkata", "Europe/London", "UTC", "Test/Zone"}) {
            list.push_back(std::make_unique<vt::TTimeZoneInfo>());
            list.back()->KeyName = name;
        }
        return list;
    }();
    static const std::vector<std::string> names = vt::ZoneNames(zones);
    vt::fuzz::TInput input(data, size);
    vt::TZoneSearchSources sources;
    sources.tzdataZi = input.TakeString();
    sources.zoneTab = input.TakeString();
    sources.iso3166Tab = input.TakeString();
    sources.places = std::make_shared<const vt::TPlaceTable>(input.TakeString());
    // Items in braces are evaluated from left to right, so the offset is taken from the input
    // before the text. It can be up to 32768 minutes, far more than any real zone has.
    sources.abbreviations["UTC"].push_back(
        {std::chrono::minutes(input.Take<std::int16_t>()), false, input.TakeString()});
    const std::string query(input.Rest());
    // The index is built for the epoch and then set to the epoch, not to the current time, so an
    // input that fails once fails again.
    vt::TZoneSearch search =
        vt::BuildZoneSearch(names, sources, "de_DE", std::chrono::sys_seconds());
    vt::SetZoneSearchNow(search, zones, std::chrono::sys_seconds());
    for (const vt::TZoneHit& hit : search.Find(query)) {
        // A row is an index into `zones`: with four zones, 3 is the last good one and 4 aborts.
        if (hit.row >= zones.size()) {
            std::abort();
        }
    }
    return 0;
}
