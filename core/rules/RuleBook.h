// What keeps a catalogue's rules right while the program runs, whichever database they
// come from: the tz database's rules fitted anew (TZoneRuleBook), or the registry's
// rules by year (TRegistryRuleBook). Everything depends on the time the clock shows,
// never on time elapsed, so a jump of the system clock is just another moment.
#pragma once

#include <chrono>
#include <string>

#include "core/model/TimeZones.h"

namespace vt {

class TRuleBook {
public:
    virtual ~TRuleBook() = default;

    // Brings the catalogue's rules to `now`, doing only what is due. True when some
    // entry's rules changed, or its zone became unreadable or readable again.
    virtual bool Refresh(TTimeZoneList& zones, std::chrono::sys_seconds now) = 0;

    // What a program that has ticked every second since the last refresh would have
    // refreshed by `now`: every refresh due on the way, in order, then `now` itself.
    virtual bool RunUntil(TTimeZoneList& zones, std::chrono::sys_seconds now) = 0;

    // The earliest moment at which Refresh has anything to do.
    virtual std::chrono::sys_seconds NextRefit() const = 0;

    // The zone database changed: every zone's rules are read again at the next refresh.
    virtual void Reread() = 0;

    // The tz database's folder; empty where the database is the registry.
    virtual const std::string& Dir() const = 0;
};

}  // namespace vt
