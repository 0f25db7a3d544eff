// A folder of the test's own below the system's temporary folder, gone with the test:
// unique per run, so that parallel runs never share it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

namespace vt::test {

class TTempDir {
public:
    explicit TTempDir(const std::string& name = "vtclock-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            FPath = pattern;
        } else {
            ADD_FAILURE() << "no temporary folder";
        }
    }
    ~TTempDir() {
        if (!FPath.empty()) {
            chmod(FPath.c_str(), 0700);  // a test may have taken its write permission
            std::error_code ignored;
            std::filesystem::remove_all(FPath, ignored);
        }
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

// A file's bytes as they are on disk; empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace vt::test
