// "VtClock.cfg": three text lines per saved clock (zone index, "T" for 12-hour display
// or "F", alias), each ended by CR LF. The reader takes the files older versions wrote,
// and files edited by hand: CR (with one LF after it) or LF alone ends a line, Ctrl-Z
// ends the file, a UTF-8 byte-order mark is skipped, and a line that is not UTF-8 is
// Windows-1252 text. No alias holds a control character, so none can break a record.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct TSavedClock {
    std::int32_t zoneIndex = 0;
    bool amPm = false;
    std::string alias;  // UTF-8
    // The zone's name, where the companion file (SavedZoneNames.h) knows it; the
    // settings file itself stores only the position.
    std::string zoneName;
    // An index line that is a number but names no 32-bit index ("2147483648"): the
    // record is read whole all the same, kept aside, and written back as it stood.
    std::string indexText;
    // The zone was taken from the record's position in a catalogue other than the one
    // the file was written against, and the user has not chosen it since.
    bool zoneUnsure = false;

    friend bool operator==(const TSavedClock&, const TSavedClock&) = default;
};

// Aliases are written cleaned (CleanAlias).
std::string WriteSettings(std::span<const TSavedClock> clocks);
inline std::string WriteSettings(const std::vector<TSavedClock>& clocks) {
    return WriteSettings(std::span<const TSavedClock>(clocks));
}
// The record's index line as WriteSettings writes it, without its line end.
std::string IndexLine(const TSavedClock& clock);

// The alias with every control character (C0, DEL, C1: line breaks, Ctrl-Z, tabs)
// turned into a space.
std::string CleanAlias(std::string_view alias);

// Every record in file order; a line that is no number at all is skipped on its own, a
// number out of range still starts a record of three lines (with `indexText`), and a
// record cut short by the end of the file reads its missing lines as empty.
std::vector<TSavedClock> ReadSettings(std::string_view bytes);

// An index line: leading blanks, then an optional sign and decimal digits within
// +-2147483647, or "$" and hexadecimal digits within 32 bits; nothing after them.
std::optional<std::int32_t> ParseIndexLine(std::string_view line);

// Whether the line has an index line's form (blanks, then a signed decimal or "$" and
// hexadecimal digits, nothing after), whatever its value.
bool IsNumberLine(std::string_view line);

// The line as UTF-8: itself when it is valid UTF-8, else read as Windows-1252.
std::string DecodeLine(std::string_view line);

// Text lines as the settings file has them.
class TLineReader {
public:
    explicit TLineReader(std::string_view bytes);
    bool Eof() const { return FPos >= FBytes.size(); }
    // The next line without its end; empty at the end of the file.
    std::string_view ReadLine();

private:
    std::string_view FBytes;
    std::size_t FPos = 0;
};

}  // namespace vt
