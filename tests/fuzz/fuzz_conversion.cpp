// Zone conversion and the date-time value: any rules record, any time.
#include "FuzzInput.h"
#include "core/model/CivilTime.h"
#include "core/model/DateTimeValue.h"
#include "core/model/ZoneConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    const auto zone = input.Take<vt::TIME_ZONE_INFORMATION>();
    const auto utc = input.Take<vt::SYSTEMTIME>();
    vt::SYSTEMTIME local{};
    vt::SystemTimeToTzSpecificLocalTime(&zone, &utc, &local);
    // The year goes in unchecked, also when the rest of `utc` is malformed.
    vt::TransitionWallTime(zone.DaylightDate, utc.wYear);
    // The calls above take any fields at all; those that turn the fields into a count of time are
    // made for a valid time only.
    if (vt::IsValidSystemTime(utc)) {
        vt::BiasInForceAt(zone, vt::SystemTimeToUnixMs(utc));
        const vt::TDateTime value = vt::SystemTimeToDateTime(utc);
        // The remainder keeps its sign: -1234 % 1000 is -234, so the first amount stays within 999
        // either way and the bias within 99999.
        vt::DateTimeToSystemTime(
            vt::AddTime(value, input.Take<std::int32_t>() % 1000, zone.Bias % 100000, 0, 0));
    }
    return 0;
}
