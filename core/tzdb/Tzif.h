// Reader for the compiled zone files of the tz database (TZif, RFC 8536).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct TLocalTimeType {
    std::chrono::seconds utoff;  // east of UTC
    bool isdst;
};

struct TTzif {
    std::vector<std::chrono::sys_seconds> transitionTimes;  // ascending
    std::vector<std::uint8_t> transitionTypes;  // index into `types`, one per transition
    std::vector<TLocalTimeType> types;
    std::vector<std::string> abbreviations;  // one per type: "CET", "+09"
    // The POSIX TZ string that governs the time after the last transition (RFC 8536
    // section 3.3); empty when the file has none.
    std::string footer;
};

// nullopt for anything that is not a well-formed TZif file.
std::optional<TTzif> ParseTzif(std::string_view bytes);

}  // namespace vt
