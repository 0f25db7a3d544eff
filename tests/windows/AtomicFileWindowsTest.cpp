// Saving and reading files with the system's own calls: a save replaces the whole file
// or leaves the old one, and leaves no temporary behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/io/AtomicFile.h"
#include "core/windows/Win32.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the process and the tick count, and the path of
// a settings file in it that does not exist until the test writes it.
class AtomicFileWindows : public testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() / ("vtclock-test-" + std::to_string(::GetCurrentProcessId()) +
                                         "-" + std::to_string(::GetTickCount64()));
        // create_directory answers false for a folder that is already there, so this also stops a
        // test from sharing one.
        ASSERT_TRUE(fs::create_directory(dir));
        path = (dir / "VtClock.cfg").string();
    }
    // A test may leave the file read-only, which can prevent its deletion, so the attribute is
    // cleared first. Errors are ignored in both steps, as the file need not exist.
    void TearDown() override {
        ::SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Counts the names that hold the marker of a save's temporary file; each comparison adds 0 or
    // 1.
    std::size_t Temporaries() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            count += entry.path().filename().string().find(".vtclock-save-") != std::string::npos;
        }
        return count;
    }

    fs::path dir;
    std::string path;
};

TEST_F(AtomicFileWindows, ReplacesTheWholeFileAndLeavesNoTemporary) {
    // The first save finds no file and the second has one to replace, so both ways are covered.
    EXPECT_EQ(WriteFileAtomically(path, "old\r\n"), TWriteOutcome::kWritten) << "a new file";
    EXPECT_EQ(WriteFileAtomically(path, "new\r\n"), TWriteOutcome::kWritten);
    EXPECT_EQ(ReadWholeFile(path), "new\r\n");
    EXPECT_EQ(Temporaries(), 0u);
    EXPECT_TRUE(PathExists(path));
    EXPECT_TRUE(IsWritableDirectory(dir.string()));
}

TEST_F(AtomicFileWindows, LeavesAReadOnlyFileAlone) {
    ASSERT_EQ(WriteFileAtomically(path, "kept"), TWriteOutcome::kWritten);
    ::SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(IsWriteProtected(path));
    EXPECT_EQ(WriteFileAtomically(path, "lost"), TWriteOutcome::kWriteProtected);
    EXPECT_EQ(ReadWholeFile(path), "kept");
}

// Another program holds the file open, sharing reading and writing but not its
// replacement: the save fails and the old file stands, whole.
TEST_F(AtomicFileWindows, FailedWriteKeepsTheOldFile) {
    ASSERT_EQ(WriteFileAtomically(path, "old"), TWriteOutcome::kWritten);
    // FILE_SHARE_DELETE is left out of the sharing mode, and that is what keeps the file from
    // being replaced while this handle is open.
    HANDLE held =
        ::CreateFileW(fs::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // 1000 bytes against the 3 of "old": even a partly written file would show when it is read
    // back.
    EXPECT_EQ(WriteFileAtomically(path, std::string(1000, 'n')), TWriteOutcome::kFailed);
    ::CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_EQ(Temporaries(), 0u);
}

TEST_F(AtomicFileWindows, RemovesTemporariesThatAKilledSaveLeft) {
    // Lies beside the settings file and carries the marker in its name, so that the next save can
    // recognise it.
    const fs::path stale = path + ".vtclock-save-1-1";
    // The unnamed stream closes at the end of the statement; the open below shares nothing and
    // would fail if it were still open.
    std::ofstream(stale) << "half a save";
    {
        // Two minutes old: no save under way writes it any more.
        HANDLE file = ::CreateFileW(stale.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        FILETIME now;
        ::GetSystemTimeAsFileTime(&now);
        // A FILETIME is a 64-bit count split into two halves. Joining them lets the subtraction
        // borrow from the high half.
        ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
        // The count is in units of 100 ns, 10,000,000 to the second, so two minutes are
        // 1,200,000,000.
        ticks.QuadPart -= 120ull * 10'000'000;
        // Only the last write time is set; the two null pointers leave the other times alone. The
        // handle is closed before the save, which could not delete the file while it is held
        // unshared.
        const FILETIME then{ticks.LowPart, ticks.HighPart};
        ::SetFileTime(file, nullptr, nullptr, &then);
        ::CloseHandle(file);
    }
    // Saving is what clears old temporaries, so no separate call is made for it.
    ASSERT_EQ(WriteFileAtomically(path, "saved"), TWriteOutcome::kWritten);
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(AtomicFileWindows, ReadsNothingButRegularFilesOfASaneSize) {
    EXPECT_EQ(ReadWholeFile((dir / "missing").string()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.string()), std::nullopt) << "a folder";
    ASSERT_EQ(WriteFileAtomically(path, std::string(100, 'x')), TWriteOutcome::kWritten);
    // The limit itself is allowed: 100 bytes are refused at 99 and read at 100.
    EXPECT_EQ(ReadWholeFile(path, 99), std::nullopt) << "larger than asked for";
    EXPECT_EQ(ReadWholeFile(path, 100)->size(), 100u);
}

}  // namespace
}  // namespace vt
