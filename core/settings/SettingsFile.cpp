/*
 * Turns the bytes of the settings file into clock records and back. On the way in, TLineReader
 * cuts the lines and ReadSettings hunts for an index line, then takes the two lines after it as
 * flag and alias whatever they hold. On the way out, WriteSettings joins the results of IndexLine
 * and CleanAlias. SavedZoneNames.cpp builds its record keys from those same two functions, so a
 * change in what either returns also changes which companion entries match their records.
 */
#include "core/settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vt {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined map to the C1 controls.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so `c` must stay below 0x10000; DecodeLine passes nothing above
// 0x2122. The euro sign, 0x20AC, comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Strict on purpose: DecodeLine takes a false here as the sign of Windows-1252 text. A lone 0xE9
// ("é" in that code page) announces three bytes, finds no others and fails. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t c;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        // Checked before the loop below, which reads `length` - 1 bytes past the lead without
        // looking at the end.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = c << 6 | (next & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // E0 80 80 has well-formed bytes but decodes to 0, below the minimum of 0x800 for three
        // bytes; ED A0 80 decodes to 0xD800, a surrogate.
        if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// With no Ctrl-Z, find gives npos and substr keeps the whole text. The reader holds only a view,
// and the lines it returns are views too, so the caller's bytes must outlive them all.
TLineReader::TLineReader(std::string_view bytes) : FBytes(bytes.substr(0, bytes.find(kCtrlZ))) {
    if (FBytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        FPos = kByteOrderMark.size();
    }
}

std::string_view TLineReader::ReadLine() {
    if (Eof()) {
        return {};
    }
    const std::size_t brk = FBytes.find_first_of("\r\n", FPos);
    const std::size_t end = brk == std::string_view::npos ? FBytes.size() : brk;
    const std::string_view line = FBytes.substr(FPos, end - FPos);
    FPos = end;
    if (FPos < FBytes.size()) {
        // The first break character is always consumed; a second goes with it only as the LF of a
        // CR LF. So "\n\r" ends two lines, the second of them empty, while a break at the very end
        // of the file adds no empty line after it.
        if (FBytes[FPos++] == '\r' && FPos < FBytes.size() && FBytes[FPos] == '\n') {
            ++FPos;  // CR LF
        }
    }
    return line;
}

// Says nullopt both for text that is no number and for a number out of range; ReadSettings tells
// the two apart with IsNumberLine.
std::optional<std::int32_t> ParseIndexLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    if (i < line.size() && line[i] == '$') {
        ++i;
        std::uint64_t value = 0;
        const std::size_t first = i;
        for (; i < line.size(); ++i) {
            const int digit = HexDigit(line[i]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value << 4 | static_cast<std::uint64_t>(digit);
            // Tested after each digit, so `value` never has more than 32 bits before the next
            // shift, however long the line; leading zeros do no harm.
            if (value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
        if (i == first) {
            return std::nullopt;
        }
        // The 32 bits are taken as they stand: "$FFFFFFFF" becomes -1 and "$80000000" the lowest
        // index.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    std::int64_t value = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (line[i] - '0');
        // The limit applies before the sign, so "-2147483648" is refused although an int32 could
        // hold it; IndexLine writes that one value in hexadecimal for this reason. Stopping here
        // also keeps a long run of digits from overflowing `value`.
        if (value > 2147483647) {
            return std::nullopt;
        }
    }
    if (i == first) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Must accept each line that ParseIndexLine accepts, and differs from it only on range:
// "2147483648" passes here and is nullopt there. A sign or "$" with no digit after it fails in
// both.
bool IsNumberLine(std::string_view line) {
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return false;
    }
    const bool hex = line[i] == '$';
    if (hex || line[i] == '+' || line[i] == '-') {
        ++i;
    }
    if (i == line.size()) {
        return false;
    }
    for (; i < line.size(); ++i) {
        if (hex ? HexDigit(line[i]) < 0 : line[i] < '0' || line[i] > '9') {
            return false;
        }
    }
    return true;
}

std::string DecodeLine(std::string_view line) {
    if (IsValidUtf8(line)) {
        return std::string(line);
    }
    std::string out;
    for (char byte : line) {
        const auto b = static_cast<unsigned char>(byte);
        // Only 0x80..0x9F need the table; the other Windows-1252 bytes equal their Unicode code
        // points, so 0xE9 is U+00E9.
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char32_t{b});
    }
    return out;
}

std::vector<TSavedClock> ReadSettings(std::string_view bytes) {
    std::vector<TSavedClock> clocks;
    // Three lines a record: a large file's records are placed once, not moved as it grows;
    // no more than a million are counted on, whatever lines a file of junk holds.
    constexpr std::size_t kMostReserved = 1'000'000;
    // Only a first guess at the size: a file whose lines end in CR alone counts no LF and reserves
    // one place, and the vector then grows as it must.
    clocks.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) / 3 + 1,
        kMostReserved));
    TLineReader reader(bytes);
    // The end of the file is looked for only before an index line.
    while (!reader.Eof()) {
        const std::string_view line = reader.ReadLine();
        const std::optional<std::int32_t> index = ParseIndexLine(line);
        // A skipped line takes nothing with it, so the search goes on at the very next line.
        if (!index && !IsNumberLine(line)) {
            continue;
        }
        TSavedClock clock;
        if (index) {
            clock.zoneIndex = *index;
        } else {
            // `zoneIndex` stays 0 here and is no real position; `indexText` marks the record as
            // one whose index could not be read.
            clock.indexText = std::string(line);
        }
        // The flag and the alias are read in file order and never tested as index lines, so an
        // alias of "12" starts no new record. Anything but an exact "T", a missing line included,
        // means false.
        clock.amPm = reader.ReadLine() == "T";
        clock.alias = DecodeLine(reader.ReadLine());
        clocks.push_back(std::move(clock));
    }
    return clocks;
}

std::string IndexLine(const TSavedClock& clock) {
    // A number in `indexText` wins over `zoneIndex`, so a new position is not written until that
    // text is cleared. Left empty, as for ordinary records, it is no number and the position is
    // used; an index read as "$10" is thus written back as "16".
    if (IsNumberLine(clock.indexText)) {
        return clock.indexText;
    }
    // The one index the decimal form cannot carry back (an old file's "$80000000") stays
    // hexadecimal.
    return clock.zoneIndex == std::numeric_limits<std::int32_t>::min()
               ? std::string("$80000000")
               : std::to_string(clock.zoneIndex);
}

std::string WriteSettings(std::span<const TSavedClock> clocks) {
    std::string bytes;
    for (const TSavedClock& clock : clocks) {
        bytes += IndexLine(clock) + "\r\n";
        bytes += clock.amPm ? "T\r\n" : "F\r\n";
        bytes += CleanAlias(clock.alias) + "\r\n";
    }
    return bytes;
}

// Cleaning a cleaned alias changes nothing, so a record gives the same companion key before it is
// saved and after it is read back.
std::string CleanAlias(std::string_view alias) {
    std::string clean(alias);
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const auto byte = static_cast<unsigned char>(clean[i]);
        if (byte < 0x20 || byte == 0x7F) {
            clean[i] = ' ';
        } else if (byte == 0xC2 && i + 1 < clean.size() &&
                   static_cast<unsigned char>(clean[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(clean[i + 1]) <= 0x9F) {
            clean.replace(i, 2, " ");  // U+0080..U+009F, the C1 controls
        }
    }
    return clean;
}

}  // namespace vt
