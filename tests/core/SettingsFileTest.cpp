#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "AtomicFile.h"
#include "SettingsFile.h"

namespace vt {
namespace {

using Clocks = std::vector<TSavedClock>;

}  // namespace

void PrintTo(const TSavedClock& clock, std::ostream* out) {
    *out << "{" << clock.zoneIndex << ", " << (clock.amPm ? "T" : "F") << ", \"" << clock.alias
         << "\"}";
}

namespace {

TEST(SettingsFile, WritesThreeCrLfLinesPerClock) {
    EXPECT_EQ(WriteSettings({{5, true, "Tokyo office"}, {0, false, ""}}),
              "5\r\nT\r\nTokyo office\r\n0\r\nF\r\n\r\n");
    EXPECT_EQ(WriteSettings({}), "");
    EXPECT_EQ(WriteSettings({{-3, false, " x "}}), "-3\r\nF\r\n x \r\n");
}

TEST(SettingsFile, ReadsWhatItWrites) {
    const Clocks clocks{{12, true, "  Büro Zürich  "}, {0, false, ""}, {411, false, "NYC"}};
    EXPECT_EQ(ReadSettings(WriteSettings(clocks)), clocks);
}

TEST(SettingsFile, ByteInputsToRecords) {
    struct Case {
        const char* what;
        std::string bytes;
        Clocks clocks;
    };
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"lower-case t is 24-hour", "1\r\nt\r\na\r\n", {{1, false, "a"}}},
        {"blank before T is 24-hour", "1\r\n T\r\na\r\n", {{1, false, "a"}}},
        {"leading blanks before the index", "  12\r\nF\r\na\r\n", {{12, false, "a"}}},
        {"hex index", "$0C\r\nF\r\na\r\n", {{12, false, "a"}}},
        {"hex is a 32-bit pattern", "$FFFFFFFF\r\nF\r\na\r\n", {{-1, false, "a"}}},
        {"signs", "+7\r\nT\r\n\r\n-7\r\nT\r\n\r\n", {{7, true, ""}, {-7, true, ""}}},
        {"a blank after the index skips that line", "12 \r\nF\r\na\r\n", {}},
        {"an empty index line is skipped", "\r\n3\r\nF\r\nb\r\n", {{3, false, "b"}}},
        {"a stray line before the first record", "hello\r\n3\r\nT\r\nb\r\n", {{3, true, "b"}}},
        {"an alias that parses is taken as an index after a bad line",
         "x\r\nF\r\n42\r\nT\r\nz\r\n",
         {{42, true, "z"}}},
        {"the file ends after an index line", "7\r\n", {{7, false, ""}}},
        {"the file ends after the flag line", "7\r\nT", {{7, true, ""}}},
        {"LF alone does not end a line", "7\nF\nfoo\n", {}},
        {"CR alone ends a line", "7\rT\rfoo\r", {{7, true, "foo"}}},
        {"CR LF LF: the second LF is text of the flag line",
         "7\r\n\nT\r\nfoo\r\n",
         {{7, false, "foo"}}},
        {"Ctrl-Z ends the file",
         "1\r\nT\r\na\r\n\x1a"
         "2\r\nT\r\nb\r\n",
         {{1, true, "a"}}},
        {"out of 32-bit decimal range", "2147483648\r\nF\r\na\r\n", {}},
        {"the lowest decimal is -2147483647",
         "-2147483648\r\nF\r\na\r\n-2147483647\r\nF\r\nb\r\n",
         {{-2147483647, false, "b"}}},
        {"hex beyond 32 bits", "$100000000\r\nF\r\na\r\n", {}},
        {"sign before $", "-$1\r\nF\r\na\r\n", {}},
        {"tab is no blank", "\t1\r\nF\r\na\r\n", {}},
        {"Windows-1252 alias", "1\r\nF\r\nK\xf6ln \x80\r\n", {{1, false, "Köln €"}}},
        {"UTF-8 alias", "1\r\nF\r\nK\xc3\xb6ln\r\n", {{1, false, "Köln"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadSettings(c.bytes), c.clocks) << c.what;
    }
}

TEST(SettingsFile, DecodesOnlyInvalidUtf8AsWindows1252) {
    EXPECT_EQ(DecodeLine("plain"), "plain");
    EXPECT_EQ(DecodeLine("\xe2\x82\xac"), "€");
    EXPECT_EQ(DecodeLine("\xc0\xaf"), "À¯") << "overlong UTF-8 is no UTF-8";
    EXPECT_EQ(DecodeLine("\x81"), "\xc2\x81") << "undefined in 1252: the C1 control";
}

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vtclock-atomic-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/VtClock.cfg";
    }
    void TearDown() override {
        chmod(dir.c_str(), 0700);
        std::filesystem::remove_all(dir);
    }
    std::string dir, path;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    ASSERT_TRUE(WriteFileAtomically(path, "old\r\n"));
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    EXPECT_EQ(ReadWholeFile(path), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(AtomicFile, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\nF\r\nkeep me\r\n"));
    ASSERT_EQ(chmod(dir.c_str(), 0500), 0);
    if (access(dir.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as a user that may write anywhere";
    }
    EXPECT_FALSE(IsWritableDirectory(dir));
    EXPECT_FALSE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadWholeFile(path), "1\r\nF\r\nkeep me\r\n");
}

TEST_F(AtomicFile, WriteCutShortKeepsTheOldFile) {
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\nF\r\nkeep me\r\n"));
    // A file size limit makes the write fail part way, as a full disk does, and holds
    // for root too.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = WriteFileAtomically(path, "2\r\nT\r\na much longer alias\r\n");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(path), "1\r\nF\r\nkeep me\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary";
}

TEST(AtomicFileRead, MissingFileIsNoFile) {
    EXPECT_FALSE(ReadWholeFile("/nonexistent/VtClock.cfg"));
}

}  // namespace
}  // namespace vt
