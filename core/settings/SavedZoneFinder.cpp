/*
 * Finds the catalogue position of a saved zone name by ever looser matches: the listed name or one
 * its links lead to, then a listed zone with the same file on disk, then both again under the
 * other system's name.
 */
#include "core/settings/SavedZoneFinder.h"

#include <filesystem>

#include "core/io/AtomicFile.h"
#include "core/settings/OtherSystemZoneName.h"
#include "core/tzdb/ZoneFiles.h"
#include "core/tzdb/ZoneTables.h"

namespace vt {

namespace {

std::map<std::string, std::string> ReadLinks(const std::string& dir) {
    return ZoneLinks(ReadWholeFile(dir + "/tzdata.zi").value_or(std::string()));
}

}  // namespace

TSavedZoneFinder::TSavedZoneFinder(const TTimeZoneList& zones, std::string zoneinfoDir)
    : FZones(zones), FDir(std::move(zoneinfoDir)) {
    for (std::size_t i = 0; i < FZones.size(); ++i) {
        FPositions.emplace(FZones[i]->KeyName, i);
    }
}

std::optional<std::size_t> TSavedZoneFinder::Listed(const std::string& name) const {
    const auto it = FPositions.find(name);
    return it == FPositions.end() ? std::nullopt : std::optional(it->second);
}

const std::map<std::string, std::string>& TSavedZoneFinder::Links() {
    // Read at the first search and kept, even when empty, so the file is not read again.
    if (!FLinks) {
        FLinks = FDir.empty() ? std::map<std::string, std::string>() : ReadLinks(FDir);
    }
    return *FLinks;
}

std::optional<std::size_t> TSavedZoneFinder::SameFile(const std::string& name) const {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path saved = fs::path(FDir) / name;
    // Checked left to right: a rejected name never reaches the disk.
    if (FDir.empty() || !IsSafeZoneName(name) || !fs::is_regular_file(saved, error)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < FZones.size(); ++i) {
        // True for two paths to one file, as through a symbolic or hard link. A listed zone
        // without a file gives false, and the loop goes on.
        if (fs::equivalent(saved, fs::path(FDir) / FZones[i]->KeyName, error)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TSavedZoneFinder::Find(const std::string& name) {
    if (const std::optional<std::size_t> found = FindInDatabase(name)) {
        return found;
    }
    const std::string other = OtherSystemZoneName(name);
    // An unchanged name would only repeat the search that just failed.
    return other.empty() || other == name ? std::nullopt : FindInDatabase(other);
}

std::optional<std::size_t> TSavedZoneFinder::FindInDatabase(const std::string& name) {
    if (const std::optional<std::size_t> listed = FindThroughLinks(
            Links(), name, [this](const std::string& step) { return Listed(step); })) {
        return listed;
    }
    return SameFile(name);
}

}  // namespace vt
