// The TZif reader, the zone timeline on what it reads, and rules fitted to it.
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/Tzif.h"
#include "core/tzdb/ZoneTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<vt::TTzif> tzif =
        vt::ParseTzif(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tzif) {
        return 0;
    }
    const std::optional<vt::TZoneTimeline> timeline = vt::TZoneTimeline::FromTzif(*tzif);
    if (!timeline) {
        return 0;
    }
    for (const std::int64_t t :
         {std::int64_t{0}, std::int64_t{1797336000}, std::int64_t{4102444800}}) {
        timeline->StateAt(t);
        timeline->ChangesIn(t - 86400 * 400, t + 86400 * 400);
    }
    vt::FitZoneRules(*timeline, 1797336000);
    return 0;
}
