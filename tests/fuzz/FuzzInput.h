// Takes typed values off the front of a fuzzer's input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vt::fuzz {

class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size)
        : FRest(reinterpret_cast<const char*>(data), size) {}

    template <typename T>
    T Take() {
        T value{};
        const std::size_t n = std::min(sizeof value, FRest.size());
        std::memcpy(&value, FRest.data(), n);
        FRest.remove_prefix(n);
        return value;
    }
    // Up to the next NUL byte (taken too), or everything left.
    std::string TakeString() {
        const std::size_t end = std::min(FRest.find('\0'), FRest.size());
        std::string text(FRest.substr(0, end));
        FRest.remove_prefix(std::min(end + 1, FRest.size()));
        return text;
    }
    std::string_view Rest() const { return FRest; }

private:
    std::string_view FRest;
};

}  // namespace vt::fuzz
