#include "services/WindowState.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace vt {

namespace {

// "vtclock window N": the Nth format has N flags: on top, then (since the second) 12
// hours, then (since the third) names under the clocks, then (since the fourth) every
// workspace, then (since the fifth) snapping; since the fourth the opacity in percent
// follows the flags.
constexpr std::string_view kHeaderStem = "vtclock window ";
constexpr char kVersion = '5';
// Coordinates beyond any desktop are no position.
constexpr int kFarthest = 1 << 20;

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -kFarthest ||
        value > kFarthest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string WriteWindowState(const TWindowState& state) {
    char text[96];
    std::snprintf(text, sizeof text, "%d %d\n%d\n%d\n%d\n%d\n%d\n%d\n", state.position.x(),
                  state.position.y(), state.topMost ? 1 : 0, state.localAmPm ? 1 : 0,
                  state.showNames ? 1 : 0, state.allWorkspaces ? 1 : 0, state.snapToEdges ? 1 : 0,
                  state.opacityPercent);
    return std::string(kHeaderStem) + kVersion + '\n' + text;
}

std::optional<TWindowState> ReadWindowState(std::string_view text) {
    if (text.size() < kHeaderStem.size() + 2 || text.substr(0, kHeaderStem.size()) != kHeaderStem ||
        text[kHeaderStem.size() + 1] != '\n') {
        return std::nullopt;
    }
    const char version = text[kHeaderStem.size()];
    if (version < '1' || version > kVersion) {
        return std::nullopt;
    }
    text.remove_prefix(kHeaderStem.size() + 2);
    const std::size_t blank = text.find(' ');
    const std::size_t lineEnd = text.find('\n');
    if (blank == std::string_view::npos || lineEnd == std::string_view::npos || blank > lineEnd) {
        return std::nullopt;
    }
    std::string_view flags = text.substr(lineEnd + 1);
    const auto flagCount = static_cast<std::size_t>(version - '0');
    int opacity = 100;
    if (version >= '4') {
        // The opacity's line after the flags: one of the choices offered.
        const std::string_view last =
            flags.size() > 2 * flagCount ? flags.substr(2 * flagCount) : std::string_view();
        const std::optional<int> percent = last.empty() || last.back() != '\n'
                                               ? std::nullopt
                                               : ParseInt(last.substr(0, last.size() - 1));
        if (!percent || std::find(std::begin(kOpacities), std::end(kOpacities), *percent) ==
                            std::end(kOpacities)) {
            return std::nullopt;
        }
        opacity = *percent;
        flags = flags.substr(0, 2 * flagCount);
    }
    if (flags.size() != 2 * flagCount) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < flagCount; ++i) {
        if ((flags[2 * i] != '0' && flags[2 * i] != '1') || flags[2 * i + 1] != '\n') {
            return std::nullopt;
        }
    }
    const std::optional<int> x = ParseInt(text.substr(0, blank));
    const std::optional<int> y = ParseInt(text.substr(blank + 1, lineEnd - blank - 1));
    if (!x || !y) {
        return std::nullopt;
    }
    const auto flag = [&](std::size_t i) { return i < flagCount && flags[2 * i] == '1'; };
    return TWindowState{QPoint(*x, *y), flag(0), flag(1), flag(2), flag(3), flag(4), opacity};
}

}  // namespace vt
