#pragma once

#include <compare>
#include <cstdint>

namespace Orvix {

/// A signed 32-bit number whose arithmetic wraps, so that no number in a layout can cause an overflow.
class WrappingInt {
public:
    constexpr WrappingInt(std::int32_t value = 0) : fValue(value) {}

    /// Keeps the low 32 bits.
    static constexpr WrappingInt Wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

    constexpr std::int32_t Get() const { return fValue; }

    friend constexpr WrappingInt operator+(WrappingInt a, WrappingInt b) { return Wrap(a.Widen() + b.Widen()); }
    friend constexpr WrappingInt operator-(WrappingInt a, WrappingInt b) { return Wrap(a.Widen() - b.Widen()); }
    friend constexpr WrappingInt operator*(WrappingInt a, WrappingInt b) { return Wrap(a.Widen() * b.Widen()); }
    // The divisor must not be zero.
    friend constexpr WrappingInt operator/(WrappingInt a, WrappingInt b) { return Wrap(a.Widen() / b.Widen()); }
    friend constexpr WrappingInt operator%(WrappingInt a, WrappingInt b) { return Wrap(a.Widen() % b.Widen()); }

    constexpr WrappingInt& operator+=(WrappingInt other) { return *this = *this + other; }
    friend constexpr auto operator<=>(WrappingInt, WrappingInt) = default;

private:
    constexpr std::int64_t Widen() const { return fValue; }

    std::int32_t fValue;
};

}  // namespace Orvix
