/*
 * Turns the window's state into a short text and back. Writing uses the second format alone;
 * reading takes both and refuses the whole text if one part is malformed, so a caller gets a full
 * state or nullopt.
 */
#include "forms/WindowState.h"

#include <charconv>
#include <cstdio>

namespace vt {

namespace {

constexpr std::string_view kHeaderV1 = "vtclock window 1\n";  // no 12-hour line
constexpr std::string_view kHeader = "vtclock window 2\n";
// Coordinates beyond any desktop are no position.
constexpr int kFarthest = 1 << 20;

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" stops early and is refused, as is an empty field.
    if (error != std::errc() || end != text.data() + text.size() || value < -kFarthest ||
        value > kFarthest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string WriteWindowState(const TWindowState& state) {
    char text[64];
    std::snprintf(text, sizeof text, "%d %d\n%d\n%d\n", state.position.x(), state.position.y(),
                  state.topMost ? 1 : 0, state.localAmPm ? 1 : 0);
    return std::string(kHeader) + text;
}

std::optional<TWindowState> ReadWindowState(std::string_view text) {
    const bool first = text.substr(0, kHeaderV1.size()) == kHeaderV1;
    if (!first && text.substr(0, kHeader.size()) != kHeader) {
        return std::nullopt;
    }
    // Both headers have the same length, so this cut fits either format.
    text.remove_prefix(kHeader.size());
    // After the header, "-40 25\n1\n0\n" has its blank at 3 and line end at 6: x is "-40", y the
    // two characters from 4, and the flags are the four from 7.
    const std::size_t blank = text.find(' ');
    const std::size_t lineEnd = text.find('\n');
    if (blank == std::string_view::npos || lineEnd == std::string_view::npos || blank > lineEnd) {
        return std::nullopt;
    }
    // One flag a line: on top, then (since the second format) 12 hours.
    const std::string_view flags = text.substr(lineEnd + 1);
    const std::size_t flagCount = first ? 1 : 2;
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
    // The first format has only two flag characters, so `!first` must be tested before flags[2] is
    // read; 12 hours is then false.
    return TWindowState{QPoint(*x, *y), flags[0] == '1', !first && flags[2] == '1'};
}

}  // namespace vt
