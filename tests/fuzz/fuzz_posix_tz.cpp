// POSIX TZ footers, with an oracle: rules fitted to a footer and called exact must
// agree with the footer's own timeline on both sides of every change of their year.
#include <cstdlib>

#include "FuzzInput.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/PosixTz.h"
#include "core/tzdb/ZoneTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    // Somewhere from 1900 to 2200.
    const std::int64_t now =
        -2208988800 + static_cast<std::int64_t>(input.Take<std::uint32_t>() % (300u * 366 * 86400));
    vt::TTzif tzif;
    tzif.types.push_back({0, false});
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
    for (const vt::TZoneChange& change : timeline->ChangesIn(now, now + 366 * 86400)) {
        for (const std::int64_t t : {change.at - 1, change.at}) {
            if (t >= now &&
                -vt::BiasInForceAt(fit.tzi, t * 1000) * 60 != timeline->StateAt(t).utoff) {
                std::abort();
            }
        }
    }
    return 0;
}
