#include "host/system/byte_count.h"

#include <array>
#include <charconv>

namespace StandIn {

std::string FormatGigabytes(std::uint64_t bytes) {
    constexpr double kBytesPerGigabyte = 1e9;
    constexpr int kDecimals = 1;
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(),
                                   static_cast<double>(bytes) / kBytesPerGigabyte, std::chars_format::fixed, kDecimals)
                         .ptr;
    return std::string{text.data(), end} + " GB";
}

}  // namespace StandIn
