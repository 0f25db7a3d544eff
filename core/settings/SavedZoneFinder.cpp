#include "core/settings/SavedZoneFinder.h"

#include <filesystem>

#include "core/rules/ZoneInfoRegistry.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/OtherSystemZoneName.h"
#include "core/tzdb/ZoneTables.h"

namespace vt {

namespace {

// A chain of links longer than this is a loop.
constexpr int kMostLinkHops = 16;

std::map<std::string, std::string> ReadLinks(const std::string& dir) {
    return ZoneLinks(ReadWholeFile(dir + "/tzdata.zi").value_or(std::string()));
}

}  // namespace

TSavedZoneFinder::TSavedZoneFinder(const TTimeZoneList& zones, std::string zoneinfoDir)
    : zones_(zones), dir_(std::move(zoneinfoDir)) {
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        positions_.emplace(zones_[i]->KeyName, i);
    }
}

std::optional<std::size_t> TSavedZoneFinder::Listed(const std::string& name) const {
    const auto it = positions_.find(name);
    return it == positions_.end() ? std::nullopt : std::optional(it->second);
}

const std::map<std::string, std::string>& TSavedZoneFinder::Links() {
    if (!links_) {
        links_ = dir_.empty() ? std::map<std::string, std::string>() : ReadLinks(dir_);
    }
    return *links_;
}

std::optional<std::size_t> TSavedZoneFinder::SameFile(const std::string& name) const {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path saved = fs::path(dir_) / name;
    if (dir_.empty() || !IsSafeZoneName(name) || !fs::is_regular_file(saved, error)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        if (fs::equivalent(saved, fs::path(dir_) / zones_[i]->KeyName, error)) {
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
    return other.empty() || other == name ? std::nullopt : FindInDatabase(other);
}

std::optional<std::size_t> TSavedZoneFinder::FindInDatabase(const std::string& name) {
    std::string current = name;
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        if (const std::optional<std::size_t> listed = Listed(current)) {
            return listed;
        }
        const auto link = Links().find(current);
        if (link == Links().end()) {
            break;
        }
        current = link->second;
    }
    return SameFile(name);
}

}  // namespace vt
