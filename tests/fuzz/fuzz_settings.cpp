// The settings file and its companion: whatever is read, a record kept survives being
// written and read again unchanged.
#include <cstdlib>

#include "FuzzInput.h"
#include "core/settings/SavedZoneNames.h"
#include "core/settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    const std::string companion = input.TakeString();
    const std::string_view bytes = input.Rest();
    std::vector<vt::TSavedClock> records = vt::ReadSettings(bytes);
    // The companion is read against the same bytes the records came from. The second round below
    // pairs the new companion with `written` in the same way, so the two rounds can be compared.
    vt::ReadZoneNames(companion, bytes, records, "catalogue");

    const std::string written = vt::WriteSettings(records);
    std::vector<vt::TSavedClock> again = vt::ReadSettings(written);
    vt::ReadZoneNames(vt::WriteZoneNames(records, "catalogue"), written, again, "catalogue");
    // The loop below indexes `again` by the size of `records`, so the sizes must agree first.
    if (again.size() != records.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const vt::TSavedClock& before = records[i];
        const vt::TSavedClock& after = again[i];
        // The alias is held to its cleaned form, since the first read may keep text that does not
        // come back as it was; the other fields must come back equal.
        if (after.zoneIndex != before.zoneIndex || after.amPm != before.amPm ||
            after.alias != vt::CleanAlias(before.alias) || after.zoneName != before.zoneName ||
            after.indexText != before.indexText || after.zoneUnsure != before.zoneUnsure) {
            std::abort();
        }
    }
    // Comparing whole files also catches a difference in anything written that the loop does not
    // look at.
    if (vt::WriteSettings(again) != written) {
        std::abort();  // a second save writes the same file
    }
    return 0;
}
