/*
 * Pins down the text format of the settings file in both directions, from records to bytes and
 * from bytes to records, and the decoding of a single line. Each record takes three lines: index,
 * flag and alias. Round-trip tests feed the writer's output back to the reader, while a table of
 * raw byte strings covers damaged, foreign and hand-edited input. An index that parses but does
 * not fit 32 bits is carried as text beside a zero index, so that rewriting the file does not lose
 * it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/settings/SettingsFile.h"

namespace vt {
namespace {

using Clocks = std::vector<TSavedClock>;

}  // namespace

// Stands in vt, not in the unnamed namespace, because GoogleTest finds PrintTo by
// argument-dependent lookup. It prints index, flag and alias only: records that differ just in a
// later member, such as the kept index text, look alike in a failure message.
void PrintTo(const TSavedClock& clock, std::ostream* out) {
    *out << "{" << clock.zoneIndex << ", " << (clock.amPm ? "T" : "F") << ", \"" << clock.alias
         << "\"}";
}

namespace {

TEST(SettingsFile, WritesThreeCrLfLinesPerClock) {
    // An empty alias still gets its own line, so the second record ends in two CR LF pairs.
    // Without that line the reader would take the next record's index for this alias.
    EXPECT_EQ(WriteSettings({{5, true, "Tokyo office"}, {0, false, ""}}),
              "5\r\nT\r\nTokyo office\r\n0\r\nF\r\n\r\n");
    EXPECT_EQ(WriteSettings(std::vector<TSavedClock>{}), "");
    EXPECT_EQ(WriteSettings({{-3, false, " x "}}), "-3\r\nF\r\n x \r\n");
    // The reader's decimal range stops at -2147483647, so the lowest value is written as a hex bit
    // pattern instead.
    EXPECT_EQ(WriteSettings({{std::numeric_limits<std::int32_t>::min(), false, ""}}),
              "$80000000\r\nF\r\n\r\n")
        << "read back, not lost as out of range";
}

TEST(SettingsFile, ReadsWhatItWrites) {
    // The blanks around the first alias must survive, so neither direction trims. The third
    // record's index text, leading blank included, is written in place of its index 0, and reading
    // finds it out of range and sets it aside again.
    const Clocks clocks{{12, true, "  Büro Zürich  "},
                        {0, false, ""},
                        {0, false, "kept", "", " 99999999999999999999"},
                        {411, false, "NYC"}};
    EXPECT_EQ(ReadSettings(WriteSettings(clocks)), clocks);
}

TEST(SettingsFile, ByteInputsToRecords) {
    struct Case {
        const char* what;
        std::string bytes;
        Clocks clocks;
    };
    // A line that does not parse as an index is skipped alone, and the next line is tried as an
    // index. That is why "12 ", F, a gives no record: none of the three parses. Once an index is
    // read, the next two lines belong to its record whatever they hold.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"lower-case t is 24-hour", "1\r\nt\r\na\r\n", {{1, false, "a"}}},
        {"blank before T is 24-hour", "1\r\n T\r\na\r\n", {{1, false, "a"}}},
        {"leading blanks before the index", "  12\r\nF\r\na\r\n", {{12, false, "a"}}},
        {"hex index", "$0C\r\nF\r\na\r\n", {{12, false, "a"}}},
        {"hex is a 32-bit pattern", "$FFFFFFFF\r\nF\r\na\r\n", {{-1, false, "a"}}},
        {"hex reaches the lowest 32-bit value",
         "$80000000\r\nF\r\na\r\n",
         {{std::numeric_limits<std::int32_t>::min(), false, "a"}}},
        {"signs", "+7\r\nT\r\n\r\n-7\r\nT\r\n\r\n", {{7, true, ""}, {-7, true, ""}}},
        {"a blank after the index skips that line", "12 \r\nF\r\na\r\n", {}},
        {"an empty index line is skipped", "\r\n3\r\nF\r\nb\r\n", {{3, false, "b"}}},
        {"a stray line before the first record", "hello\r\n3\r\nT\r\nb\r\n", {{3, true, "b"}}},
        {"an alias that parses is taken as an index after a bad line",
         "x\r\nF\r\n42\r\nT\r\nz\r\n",
         {{42, true, "z"}}},
        {"the file ends after an index line", "7\r\n", {{7, false, ""}}},
        {"the file ends after the flag line", "7\r\nT", {{7, true, ""}}},
        {"LF alone ends a line: a file edited on Linux",
         "7\nT\nfoo\n5\nF\nbar\n",
         {{7, true, "foo"}, {5, false, "bar"}}},
        {"a byte-order mark is skipped",
         "\xEF\xBB\xBF"
         "7\r\nT\r\nfoo\r\n",
         {{7, true, "foo"}}},
        {"a byte-order mark only at the start",
         "7\r\nT\r\n\xEF\xBB\xBF\r\n",
         {{7, true, "\xEF\xBB\xBF"}}},
        {"CR alone ends a line", "7\rT\rfoo\r", {{7, true, "foo"}}},
        {"CR LF LF: an empty flag line", "7\r\n\nT\r\nfoo\r\n", {{7, false, "T"}}},
        {"Ctrl-Z ends the file",
         "1\r\nT\r\na\r\n\x1a"
         "2\r\nT\r\nb\r\n",
         {{1, true, "a"}}},
        // A number out of range is still a whole record: its flag and alias are never
        // taken for the next record's index.
        {"out of 32-bit decimal range, followed by a record",
         "2147483648\r\nT\r\n9\r\n4\r\nF\r\nb\r\n",
         {{0, true, "9", "", "2147483648"}, {4, false, "b"}}},
        {"the lowest decimal is -2147483647",
         "-2147483648\r\nF\r\na\r\n-2147483647\r\nF\r\nb\r\n",
         {{0, false, "a", "", "-2147483648"}, {-2147483647, false, "b"}}},
        {"hex beyond 32 bits", "$100000000\r\nF\r\na\r\n", {{0, false, "a", "", "$100000000"}}},
        {"sign before $", "-$1\r\nF\r\na\r\n", {}},
        {"tab is no blank", "\t1\r\nF\r\na\r\n", {}},
        {"Windows-1252 alias", "1\r\nF\r\nK\xf6ln \x80\r\n", {{1, false, "Köln €"}}},
        {"UTF-8 alias", "1\r\nF\r\nK\xc3\xb6ln\r\n", {{1, false, "Köln"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadSettings(c.bytes), c.clocks) << c.what;
    }
}

// No alias can break the record structure: what is written reads back as written.
TEST(SettingsFile, AliasesNeverHoldControlCharacters) {
    // Each control character becomes one blank: CR LF turns into two, and NEL, two bytes in UTF-8,
    // into one. Left as it is, the fourth alias would put "12" on a line of its own, where the
    // reader expects the next index.
    const Clocks clocks{{1, false, "Sales call\r\n2024"},
                        {2, true, "Berlin team"},
                        {3, false, "tab\there, Ctrl-Z \x1a, DEL \x7f, NEL \xc2\x85 end"},
                        {4, false, "\n12"}};
    const Clocks expected{{1, false, "Sales call  2024"},
                          {2, true, "Berlin team"},
                          {3, false, "tab here, Ctrl-Z  , DEL  , NEL   end"},
                          {4, false, " 12"}};
    EXPECT_EQ(ReadSettings(WriteSettings(clocks)), expected);
    // Writing the cleaned aliases gives the same bytes as writing the raw ones, so a file that is
    // read and saved again does not change.
    EXPECT_EQ(WriteSettings(expected), WriteSettings(clocks));
    EXPECT_EQ(CleanAlias("Köln €"), "Köln €") << "printable text is kept";
}

TEST(SettingsFile, DecodesOnlyInvalidUtf8AsWindows1252) {
    EXPECT_EQ(DecodeLine("plain"), "plain");
    // Valid UTF-8 wins, although these three bytes could also be read as three Windows-1252
    // characters. C0 AF below is invalid, so each byte is decoded by itself, C0 to À and AF to ¯.
    EXPECT_EQ(DecodeLine("\xe2\x82\xac"), "€");
    EXPECT_EQ(DecodeLine("\xc0\xaf"), "À¯") << "overlong UTF-8 is no UTF-8";
    EXPECT_EQ(DecodeLine("\x81"), "\xc2\x81") << "undefined in 1252: the C1 control";
}

}  // namespace
}  // namespace vt
