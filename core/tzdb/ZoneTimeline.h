// A zone's UTC offset as a function of time: the transitions of its TZif file, and
// after the last of them the footer's rule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/tzdb/PosixTz.h"
#include "core/tzdb/Tzif.h"

namespace vt {

struct TZoneState {
    std::int32_t utoff;  // seconds east of UTC
    bool isdst;

    friend bool operator==(const TZoneState&, const TZoneState&) = default;
};

struct TZoneChange {
    std::int64_t at;  // seconds since the epoch; `state` holds from here on
    TZoneState state;
};

class TZoneTimeline {
public:
    // nullopt when the footer is present but not a TZ string this reader knows.
    static std::optional<TZoneTimeline> FromTzif(const TTzif& tzif);

    TZoneState StateAt(std::int64_t t) const;
    // Every change of offset or daylight flag in (from, to], in time order.
    std::vector<TZoneChange> ChangesIn(std::int64_t from, std::int64_t to) const;

private:
    std::vector<TZoneChange> FooterChanges(int fromYear, int toYear) const;
    bool FooterGoverns(std::int64_t t) const;

    TZoneState beforeFirst_{};
    std::vector<TZoneChange> transitions_;
    std::optional<TPosixTz> footer_;
};

}  // namespace vt
