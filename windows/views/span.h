#pragma once

#include <cstdint>

namespace Orvix {

/// The two edges of a rectangle on one axis, or how far they move.
struct Span {
    std::int32_t GetLength() const { return high - low; }
    std::int32_t GetMiddle() const { return (low + high) / 2; }
    Span OffsetBy(std::int32_t offset) const { return {low + offset, high + offset}; }
    static Span From(std::int32_t low, std::int32_t length) { return {low, low + length}; }
    static Span UpTo(std::int32_t high, std::int32_t length) { return {high - length, high}; }

    std::int32_t low;
    std::int32_t high;
};

}  // namespace Orvix
