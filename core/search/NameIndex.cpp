#include "core/search/NameIndex.h"

#include <algorithm>
#include <array>
#include <memory>

namespace vt {

namespace {

// A shape as 29 bits: the first letter (21 bits, all of Unicode), then the length in
// letters, capped at 255 (no name is as long).
constexpr int kLetterBits = 8;
constexpr int kShapeBits = 21 + kLetterBits;

std::uint32_t KeyOf(const TNameShape& shape) {
    return (shape.first << kLetterBits) | std::min<std::uint32_t>(shape.letters, 255);
}

// Sorts by the shape in the words' upper half, keeping the order of equal shapes: three
// passes of counting by ten bits at a time, which is several times quicker than a
// comparison sort of a quarter of a million words.
void SortByShape(std::vector<std::uint64_t>& words) {
    constexpr int kDigitBits = 10;
    // Written in full by each pass before it is read.
    const auto other = std::make_unique_for_overwrite<std::uint64_t[]>(words.size());
    std::uint64_t* from = words.data();
    std::uint64_t* to = other.get();
    for (int shift = 32; shift < 32 + kShapeBits; shift += kDigitBits) {
        std::array<std::size_t, (1 << kDigitBits) + 1> at{};
        const auto digit = [shift](std::uint64_t word) {
            return static_cast<std::size_t>((word >> shift) & ((1 << kDigitBits) - 1));
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            ++at[digit(from[i]) + 1];
        }
        for (std::size_t d = 1; d < at.size(); ++d) {
            at[d] += at[d - 1];
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            to[at[digit(from[i])]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != words.data()) {
        std::copy(from, from + words.size(), words.data());
    }
}

}  // namespace

void TNameIndex::Add(std::uint32_t start, std::string_view name) {
    if (!name.empty()) {
        FAdded.push_back((std::uint64_t{KeyOf(ShapeOf(name))} << 32) | start);
    }
}

void TNameIndex::Seal(std::string_view text) {
    FText = text;
    SortByShape(FAdded);
    FStarts.reserve(FAdded.size());
    for (const std::uint64_t word : FAdded) {
        FStarts.push_back(static_cast<std::uint32_t>(word));
    }
    std::vector<std::uint64_t>().swap(FAdded);
}

std::string_view TNameIndex::NameAt(std::size_t start) const {
    std::size_t end = start;
    while (end < FText.size() && FText[end] != '\t' && FText[end] != '\n') {
        ++end;
    }
    return FText.substr(start, end - start);
}

void TNameIndex::ForEach(const TNameShape& shape,
                         const std::function<void(std::uint32_t)>& at) const {
    // The names are sorted by shape: the shape's own are one stretch, found by halving.
    const auto keyAt = [this](std::uint32_t start) { return KeyOf(ShapeOf(NameAt(start))); };
    const std::uint32_t wanted = KeyOf(shape);
    const auto first = std::partition_point(
        FStarts.begin(), FStarts.end(), [&](std::uint32_t start) { return keyAt(start) < wanted; });
    const auto last = std::partition_point(
        first, FStarts.end(), [&](std::uint32_t start) { return keyAt(start) == wanted; });
    std::for_each(first, last, at);
}

}  // namespace vt
