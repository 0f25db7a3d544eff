// Reading and replacing files: whatever stands at the path, nothing hangs, throws or
// reads without end, and a replaced file keeps what made it the user's file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/io/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr char kOld[] = "1\r\nF\r\nkeep me\r\n";

// The process's umask for the length of a test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : FOld(::umask(mask)) {}
    ~ScopedUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

class AtomicFile : public testing::Test {
protected:
    void SetUp() override { path = dir + "/VtClock.cfg"; }
    std::size_t Entries() const { return std::distance(fs::directory_iterator(dir), {}); }
    static mode_t Mode(const std::string& file) {
        struct stat info {};
        stat(file.c_str(), &info);
        return info.st_mode & 07777;
    }
    test::TTempDir temp{"vtclock-atomic"};
    std::string dir = temp.Path();
    std::string path;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    ScopedUmask mask(022);
    ASSERT_EQ(WriteFileAtomically(path, "old\r\n"), TWriteOutcome::kWritten);
    EXPECT_EQ(Mode(path), 0644u) << "a new file is as readable as any other";
    ASSERT_EQ(WriteFileAtomically(path, "new\r\n"), TWriteOutcome::kWritten);
    EXPECT_EQ(ReadWholeFile(path), "new\r\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, KeepsTheFilesModeAndWritesThroughALink) {
    ASSERT_EQ(WriteFileAtomically(path, kOld), TWriteOutcome::kWritten);
    chmod(path.c_str(), 0600);
    ASSERT_EQ(WriteFileAtomically(path, "new\r\n"), TWriteOutcome::kWritten);
    EXPECT_EQ(Mode(path), 0600u) << "a private file stays private";

    fs::create_directory(dir + "/real");
    const std::string target = dir + "/real/clocks.cfg";
    ASSERT_EQ(WriteFileAtomically(target, kOld), TWriteOutcome::kWritten);
    const std::string link = dir + "/linked.cfg";
    fs::create_symlink("real/clocks.cfg", link);
    ASSERT_EQ(WriteFileAtomically(link, "through\r\n"), TWriteOutcome::kWritten);
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadWholeFile(target), "through\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/real"), {}), 1);
}

// The program's own side files are never written through a link: one planted in their
// place, pointing at a file of the user's, is replaced by a file of its own.
TEST_F(AtomicFile, ASideFileReplacesALinkRatherThanItsTarget) {
    ScopedUmask mask(022);
    const std::string profile = dir + "/profile";
    std::ofstream(profile) << "export PATH\n";
    chmod(profile.c_str(), 0600);
    const std::string side = path + ".zones";
    fs::create_symlink(profile, side);
    ASSERT_EQ(WriteFileAtomically(side, "names\n", TLinks::kReplace), TWriteOutcome::kWritten);
    EXPECT_FALSE(fs::is_symlink(side));
    EXPECT_EQ(ReadWholeFile(side), "names\n");
    EXPECT_EQ(Mode(side), 0644u) << "not the target's mode";
    EXPECT_EQ(ReadWholeFile(profile), "export PATH\n");
    fs::create_symlink("nowhere", path + ".bak");
    EXPECT_EQ(WriteFileAtomically(path + ".bak", "b", TLinks::kReplace), TWriteOutcome::kWritten);
    EXPECT_FALSE(fs::exists(dir + "/nowhere")) << "a dangling link makes no file at its target";
}

// A new file is made as the user's other programs make theirs, and a copy of a file or
// a file that goes with it never lets anyone read what the file itself keeps private.
TEST_F(AtomicFile, NewFilesFollowTheUmaskAndCompanionsAreNoMoreOpenThanTheirFile) {
    struct TCase {
        mode_t umask;
        mode_t fileMode;         // the settings file's, set after it is made
        mode_t companionBefore;  // an existing companion's; 0 for none
        mode_t fileExpected;
        mode_t companionExpected;
    };
    const TCase cases[] = {
        {022, 0644, 0, 0644, 0644},     // as most users have it
        {077, 0600, 0, 0600, 0600},     // a private umask: nothing readable by others
        {022, 0600, 0, 0644, 0600},     // a private file made so by hand
        {022, 0600, 0644, 0644, 0600},  // an older, wider companion is narrowed
        {002, 0640, 0, 0664, 0640},     // group-readable only
        {022, 0644, 0600, 0644, 0600},  // a companion the user narrowed stays so
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << ", file "
                                        << c.fileMode << ", companion " << c.companionBefore);
        fs::remove(path);
        const std::string companion = path + ".zones";
        fs::remove(companion);
        ScopedUmask mask(c.umask);
        ASSERT_EQ(WriteFileAtomically(path, kOld), TWriteOutcome::kWritten);
        EXPECT_EQ(Mode(path), c.fileExpected & ~c.umask & 0666) << "a new file";
        chmod(path.c_str(), c.fileMode);
        if (c.companionBefore != 0) {
            std::ofstream(companion) << "x";
            chmod(companion.c_str(), c.companionBefore);
        }
        ASSERT_EQ(WriteFileAtomically(companion, "names\n", TLinks::kReplace, path),
                  TWriteOutcome::kWritten);
        EXPECT_EQ(Mode(companion), c.companionExpected);
        ASSERT_EQ(WriteFileAtomically(path, "new\r\n"), TWriteOutcome::kWritten);
        EXPECT_EQ(Mode(path), c.fileMode) << "a replaced file keeps its mode";
    }
}

// A save follows a link only where the user made it to a file of their own: never to
// another user's file, and never from a folder where others could have planted the
// link or may swap it. There the target is left as it is.
struct TLinkCase {
    const char* what;
    mode_t folderMode;  // the folder the link stands in
    bool othersTarget;  // the target belongs to another user (needs root to make)
    TFileStanding standing;
};

void CheckLink(const std::string& dir, const TLinkCase& c) {
    SCOPED_TRACE(c.what);
    const std::string folder = dir + "/program";
    const std::string target = dir + "/secret";
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(target) << "not the user's clocks\n";
    chmod(target.c_str(), 0600);
    if (c.othersTarget) {
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    }
    const std::string link = folder + "/VtClock.cfg";
    fs::create_symlink(target, link);
    chmod(folder.c_str(), c.folderMode);
    EXPECT_EQ(StandingOf(link), c.standing);
    const TWriteOutcome outcome = WriteFileAtomically(link, "1\r\nF\r\n\r\n");
    if (c.standing == TFileStanding::kOwn) {
        EXPECT_EQ(outcome, TWriteOutcome::kWritten);
        EXPECT_EQ(ReadWholeFile(target), "1\r\nF\r\n\r\n") << "written through";
    } else {
        EXPECT_EQ(outcome, TWriteOutcome::kWriteProtected);
        EXPECT_EQ(ReadWholeFile(target), "not the user's clocks\n") << "left as it was";
        EXPECT_TRUE(fs::is_symlink(link));
    }
    chmod(folder.c_str(), 0755);
}

TEST_F(AtomicFile, FollowsOnlyALinkTheUserMadeToTheirOwnFile) {
    const TLinkCase cases[] = {
        {"the user's own link, in their own folder", 0755, false, TFileStanding::kOwn},
        {"a link in a folder others may write in", 0777, false, TFileStanding::kExposedLink},
        {"a link in a folder its group may write in", 0775, false, TFileStanding::kExposedLink},
        {"the user's own link in a sticky shared folder", 01777, false, TFileStanding::kOwn},
    };
    for (const TLinkCase& c : cases) {
        CheckLink(dir, c);
    }
    EXPECT_EQ(StandingOf(dir + "/missing"), TFileStanding::kOwn) << "a new file is the user's";
}

TEST_F(AtomicFile, NeverWritesThroughALinkToAnotherUsersFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a file of another user's needs root";
    }
    CheckLink(dir, {"a link to another user's file", 0755, true, TFileStanding::kOthersFile});
}

// A FIFO or socket where a side file belongs would keep it from ever being saved.
TEST_F(AtomicFile, ASideFileTakesThePlaceOfAFifo) {
    const std::string side = path + ".window";
    ASSERT_EQ(mkfifo(side.c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically(side, "state\n", TLinks::kReplace), TWriteOutcome::kWritten);
    EXPECT_EQ(ReadWholeFile(side), "state\n");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically(path, "x"), TWriteOutcome::kWriteProtected)
        << "the user's own file is never replaced by something else";
}

TEST_F(AtomicFile, LeavesAWriteProtectedFileAlone) {
    ASSERT_EQ(WriteFileAtomically(path, kOld), TWriteOutcome::kWritten);
    chmod(path.c_str(), 0444);
    EXPECT_EQ(WriteFileAtomically(path, ""), TWriteOutcome::kWriteProtected);
    EXPECT_EQ(ReadWholeFile(path), kOld);
    fs::create_directory(path + ".d");
    EXPECT_EQ(WriteFileAtomically(path + ".d", ""), TWriteOutcome::kWriteProtected)
        << "a folder where the file should be";
}

// The write fails however privileged the writer: a file whose name takes the whole of
// NAME_MAX leaves no room for its temporary's suffix.
TEST_F(AtomicFile, FailedWriteKeepsTheOldFile) {
    const std::string longest = dir + "/" + std::string(NAME_MAX, 'c');
    ASSERT_TRUE(std::ofstream(longest) << kOld);
    EXPECT_EQ(WriteFileAtomically(longest, ""), TWriteOutcome::kFailed);
    EXPECT_EQ(ReadWholeFile(longest), kOld);
    EXPECT_FALSE(IsWritableDirectory(longest)) << "a file is no folder to write in";
}

TEST_F(AtomicFile, WriteCutShortKeepsTheOldFile) {
    ASSERT_EQ(WriteFileAtomically(path, kOld), TWriteOutcome::kWritten);
    // A file size limit makes the write fail part way, as a full disk does, and holds
    // for root too.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const TWriteOutcome outcome = WriteFileAtomically(path, "2\r\nT\r\na much longer alias\r\n");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(outcome, TWriteOutcome::kFailed);
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(Entries(), 1u) << "no temporary";
}

// A save removes what a killed save of its own left, and nothing else: not a user's
// copies beside the file, not the program's side files, not a temporary of the form an
// older version used (which no save can tell from a user's "VtClock.cfg.backup").
TEST_F(AtomicFile, RemovesOnlyTemporariesThatAKilledSaveLeft) {
    const std::string stale = dir + "/.VtClock.cfg.vtclock-save-a1B2c3";
    const std::string fresh = dir + "/.VtClock.cfg.vtclock-save-Zz9Yy8";
    const std::vector<std::string> others = {path + ".backup",
                                             path + ".old1",
                                             path + ".window",
                                             path + ".zones",
                                             path + ".bak",
                                             path + ".a1B2c3",
                                             dir + "/.VtClock.cfg.vtclock-save-a1B2c3d",
                                             dir + "/.other.cfg.vtclock-save-a1B2c3"};
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::ofstream(fresh) << "x";
    for (const std::string& file : others) {
        std::ofstream(file) << "x";
        fs::last_write_time(file, anHourAgo);
    }
    std::ofstream(stale) << "x";
    fs::last_write_time(stale, anHourAgo);
    ASSERT_EQ(WriteFileAtomically(path, kOld), TWriteOutcome::kWritten);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "may belong to a save under way";
    for (const std::string& file : others) {
        EXPECT_TRUE(fs::exists(file)) << file << " is not a temporary of this file's saves";
    }
}

TEST_F(AtomicFile, ReadsNothingButRegularFilesOfASaneSize) {
    EXPECT_FALSE(ReadWholeFile(dir + "/missing"));
    EXPECT_FALSE(ReadWholeFile(dir)) << "a folder";
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(fifo)) << "a FIFO, without waiting for a writer";
    fs::create_symlink("/dev/zero", dir + "/zero");
    EXPECT_FALSE(ReadWholeFile(dir + "/zero")) << "a device without end";
    std::ofstream(path) << std::string(100, 'x');
    EXPECT_FALSE(ReadWholeFile(path, 99));
    EXPECT_EQ(ReadWholeFile(path, 100)->size(), 100u);
    EXPECT_FALSE(PathExists(dir + "/missing"));
    fs::create_symlink("nowhere", dir + "/dangling");
    EXPECT_TRUE(PathExists(dir + "/dangling"));
}

}  // namespace
}  // namespace vt
