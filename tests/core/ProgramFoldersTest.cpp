// Which folders are the system's program folders, where no settings file is kept.
#include <gtest/gtest.h>

#include "core/io/ProgramFolders.h"

namespace vt {
namespace {

TEST(ProgramFolders, InsideOrEqualNeverAPrefixOfAName) {
    struct Case {
        const char* dir;
        bool caseless;
        bool inside;
    };
    const std::vector<std::string> posix = {"/usr", "/bin", "/sbin"};
    // The empty entry must match nothing. Every path starts with an empty string, so a plain
    // prefix test would put "D:\Tools\Clock" inside it.
    const std::vector<std::string> windows = {"C:\\Program Files", "C:\\Program Files (x86)",
                                              "C:\\Windows", ""};
    // A match has to end at a separator or at the end of the path: "/usr2/bin" starts with "/usr"
    // but is outside. A trailing slash makes no difference, and case counts here.
    for (const Case& k : {Case{"/usr/bin", false, true}, Case{"/usr", false, true},
                          Case{"/bin/", false, true}, Case{"/usr2/bin", false, false},
                          Case{"/home/me/clock", false, false}, Case{"/USR/bin", false, false}}) {
        EXPECT_EQ(IsInsideAny(k.dir, posix, k.caseless), k.inside) << k.dir;
    }
    // These compare without case and take "/" for "\". "C:\Program Files Extra" is outside because
    // a space, not a separator, follows the folder's name.
    for (const Case& k : {Case{"C:\\Program Files\\Vantri.Clock", true, true},
                          Case{"c:/program files/vantri.clock", true, true},
                          Case{"C:\\Program Files (x86)\\Vantri.Clock", true, true},
                          Case{"C:\\Program Files Extra\\Clock", true, false},
                          Case{"C:\\Windows\\System32", true, true},
                          Case{"D:\\Tools\\Clock", true, false}, Case{"", true, false}}) {
        EXPECT_EQ(IsInsideAny(k.dir, windows, k.caseless), k.inside) << k.dir;
    }
}

// This system's own folders: Wine's environment names C:\Program Files on Windows.
TEST(ProgramFolders, ThisSystemsFolders) {
#ifdef _WIN32
    EXPECT_TRUE(IsSystemProgramFolder("C:\\Program Files\\Vantri.Clock"));
    EXPECT_TRUE(IsSystemProgramFolder("c:/windows/system32"));
    EXPECT_FALSE(IsSystemProgramFolder("C:\\Users\\me\\Clock"));
#else
    // A program folder itself counts as well as what lies below it, while /opt is not one of them.
    EXPECT_TRUE(IsSystemProgramFolder("/usr/bin"));
    EXPECT_TRUE(IsSystemProgramFolder("/sbin"));
    EXPECT_FALSE(IsSystemProgramFolder("/opt/vtclock"));
#endif
}

}  // namespace
}  // namespace vt
