#include "core/tzdb/Tzif.h"

#include <algorithm>
#include <limits>

namespace vt {

namespace {

// RFC 8536 3.2: offsets from -25 to +26 hours, exclusive.
constexpr std::chrono::seconds kLeastUtoff = -std::chrono::hours(25) + std::chrono::seconds(1);
constexpr std::chrono::seconds kMostUtoff = std::chrono::hours(26) - std::chrono::seconds(1);

constexpr std::size_t kHeaderSize = 44;

// A cursor over the file that refuses to read past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : FBytes(bytes) {}

    bool Has(std::size_t count) const { return FBytes.size() - FPos >= count; }
    std::size_t Pos() const { return FPos; }
    void Skip(std::size_t count) { FPos += count; }
    std::string_view Rest() const { return FBytes.substr(FPos); }

    std::uint8_t U8() { return static_cast<std::uint8_t>(FBytes[FPos++]); }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | U8();
        }
        return value;
    }
    std::int64_t I64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value = value << 8 | U8();
        }
        return static_cast<std::int64_t>(value);
    }

private:
    std::string_view FBytes;
    std::size_t FPos = 0;
};

struct Header {
    char version;
    std::uint32_t isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt;

    // Size of the data block that follows, for 4-byte (v1) or 8-byte (v2+) times.
    std::uint64_t DataSize(int timeSize) const {
        return std::uint64_t{timecnt} * timeSize + timecnt + typecnt * 6ULL + charcnt +
               leapcnt * (timeSize + 4ULL) + isstdcnt + isutcnt;
    }
};

std::optional<Header> ParseTzHeader(Reader& in) {
    if (!in.Has(kHeaderSize) || in.Rest().substr(0, 4) != "TZif") {
        return std::nullopt;
    }
    in.Skip(4);
    Header h{};
    h.version = static_cast<char>(in.U8());
    in.Skip(15);
    h.isutcnt = in.U32();
    h.isstdcnt = in.U32();
    h.leapcnt = in.U32();
    h.timecnt = in.U32();
    h.typecnt = in.U32();
    h.charcnt = in.U32();
    const bool countsValid = h.typecnt != 0 && h.typecnt <= 256 &&
                             (h.isutcnt == 0 || h.isutcnt == h.typecnt) &&
                             (h.isstdcnt == 0 || h.isstdcnt == h.typecnt);
    if (!countsValid || (h.version != 0 && h.version < '2' && h.version != '1')) {
        return std::nullopt;
    }
    return h;
}

std::optional<TTzif> ParseTzData(Reader& in, const Header& h, int timeSize) {
    if (!in.Has(h.DataSize(timeSize))) {
        return std::nullopt;
    }
    TTzif zone;
    zone.transitionTimes.reserve(h.timecnt);
    for (std::uint32_t i = 0; i < h.timecnt; ++i) {
        const std::chrono::sys_seconds t(
            std::chrono::seconds(timeSize == 8 ? in.I64() : static_cast<std::int32_t>(in.U32())));
        if (!zone.transitionTimes.empty() && t <= zone.transitionTimes.back()) {
            return std::nullopt;  // RFC 8536 requires ascending times
        }
        zone.transitionTimes.push_back(t);
    }
    zone.transitionTypes.reserve(h.timecnt);
    for (std::uint32_t i = 0; i < h.timecnt; ++i) {
        const std::uint8_t type = in.U8();
        if (type >= h.typecnt) {
            return std::nullopt;
        }
        zone.transitionTypes.push_back(type);
    }
    std::vector<std::uint8_t> abbreviationAt;
    for (std::uint32_t i = 0; i < h.typecnt; ++i) {
        const std::chrono::seconds utoff(static_cast<std::int32_t>(in.U32()));
        const std::uint8_t isdst = in.U8();
        abbreviationAt.push_back(in.U8());
        // Any other offset is no real zone.
        if (utoff < kLeastUtoff || utoff > kMostUtoff || isdst > 1) {
            return std::nullopt;
        }
        zone.types.push_back({utoff, isdst == 1});
    }
    const std::string_view chars = in.Rest().substr(0, h.charcnt);
    // An index past the table gives an empty name rather than a refused file: the
    // offsets are what the clock needs, the names only help finding a zone.
    for (const std::uint8_t at : abbreviationAt) {
        const std::string_view from = chars.substr(std::min<std::size_t>(at, chars.size()));
        zone.abbreviations.emplace_back(from.substr(0, from.find('\0')));
    }
    in.Skip(h.charcnt + h.leapcnt * (timeSize + 4ULL) + h.isstdcnt + h.isutcnt);
    return zone;
}

// The footer is the TZ string between two newlines right after the v2 data.
std::optional<std::string> ParseTzFooter(Reader& in) {
    const std::string_view rest = in.Rest();
    if (rest.empty() || rest[0] != '\n') {
        return std::nullopt;
    }
    const std::size_t end = rest.find('\n', 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(rest.substr(1, end - 1));
}

}  // namespace

std::optional<TTzif> ParseTzif(std::string_view bytes) {
    Reader in(bytes);
    const std::optional<Header> v1 = ParseTzHeader(in);
    if (!v1) {
        return std::nullopt;
    }
    if (v1->version < '2') {
        return ParseTzData(in, *v1, 4);
    }
    // Version 2 and later repeat the data with 64-bit times: skip the 32-bit block.
    if (!in.Has(v1->DataSize(4))) {
        return std::nullopt;
    }
    in.Skip(v1->DataSize(4));
    const std::optional<Header> v2 = ParseTzHeader(in);
    if (!v2) {
        return std::nullopt;
    }
    std::optional<TTzif> zone = ParseTzData(in, *v2, 8);
    if (!zone) {
        return std::nullopt;
    }
    std::optional<std::string> footer = ParseTzFooter(in);
    if (!footer) {
        return std::nullopt;
    }
    zone->footer = std::move(*footer);
    return zone;
}

}  // namespace vt
