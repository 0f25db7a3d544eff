// POSIX TZ footers, with an oracle: rules fitted to a footer and called exact must
// agree with the footer's own timeline on both sides of every change of their year.
#include <chrono>
#include <cstdlib>

#include "FuzzInput.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/PosixTz.h"
#include "core/tzdb/ZoneTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    using std::chrono::days;
    using std::chrono::seconds;
    // Somewhere from 1900 to 2172, on an even second.
    const std::chrono::sys_seconds now =
        std::chrono::sys_seconds(seconds(-2208988800)) + 2 * seconds(input.Take<std::uint32_t>());
    vt::TTzif tzif;
    tzif.types.push_back({seconds(0), false});
    tzif.footer = std::string(input.Rest());
    const vt::TPosixTzNames names = vt::PosixTzNames(tzif.footer);
    if (names.standard.size() + names.daylight.size() > tzif.footer.size()) {
        std::abort();  // names come out of the string
    }
    if (!vt::ParsePosixTz(tzif.footer)) {
        return 0;
    }
    const std::optional<vt::TZoneTimeline> timeline = vt::TZoneTimeline::FromTzif(tzif);
    if (!timeline) {
        std::abort();  // a footer that parses makes a timeline
    }
    const vt::TFittedRules fit = vt::FitZoneRules(*timeline, now);
    if (fit.refitAt <= now) {
        std::abort();  // refits must move on
    }
    if (!fit.exact) {
        return 0;
    }
    for (const vt::TZoneChange& change : timeline->ChangesIn(now, now + days(366))) {
        for (const std::chrono::sys_seconds t : {change.at - seconds(1), change.at}) {
            if (t >= now && -vt::BiasInForceAt(fit.tzi, t) != timeline->StateAt(t).utoff) {
                std::abort();
            }
        }
    }
    return 0;
}
