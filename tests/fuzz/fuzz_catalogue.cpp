// A whole catalogue from a fuzzed zoneinfo tree: a zone.tab and up to four zone files,
// read through the catalogue and refreshed at a later moment.
#include <unistd.h>
#include <chrono>

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "core/model/TimeZones.h"
#include "core/rules/ZoneInfoRegistry.h"
#include "core/rules/ZoneRuleBook.h"

namespace {

// The folder is made on the first call and used again for every later input, so each run has to
// overwrite what the one before it wrote. The process id in the name keeps fuzzers running side by
// side out of each other's tree.
const std::filesystem::path& Tree() {
    static const std::filesystem::path tree = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("vtclock-fuzz-catalogue-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "Z");
        return path;
    }();
    return tree;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    // A signed 32-bit count of seconds puts this moment up to about 68 years before or after the
    // base.
    const std::chrono::sys_seconds now(
        std::chrono::seconds(std::int64_t{1797336000} + input.Take<std::int32_t>()));
    // Truncating drops the rows of the previous input, and the unnamed stream closes at the end of
    // the statement, so the table is on disk before the registry reads it. Z/d gets a file below
    // but no row here: only the fuzzed text can name it.
    std::ofstream(Tree() / "zone.tab", std::ios::trunc | std::ios::binary)
        << "XX\t+0000+00000\tZ/a\nXX\t+0000+00000\tZ/b\nXX\t+0000+00000\tZ/c\n"
        << input.TakeString();
    for (const char* name : {"Z/a", "Z/b", "Z/c", "Z/d"}) {
        std::ofstream(Tree() / name, std::ios::trunc | std::ios::binary) << input.TakeString();
    }
    auto book = std::make_shared<vt::TZoneRuleBook>(Tree().string());
    vt::TZoneInfoRegistry registry(book, now);
    vt::TTimeZoneList zones;
    vt::GetTimeZones(registry, zones);
    book->Refresh(zones, now);
    // 3 * 366 is 1098 days, a little more than any three calendar years.
    book->RunUntil(zones, now + std::chrono::days(3 * 366));
    return 0;
}
