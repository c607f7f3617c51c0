#pragma once

#include <cstdint>

namespace Orvix {

/// A word of option bits that does not mix with the words of other tags.
///
///     using StepFlags = Flags<struct StepFlagsTag>;
///     inline constexpr StepFlags kStep_NoWait{0x1};
template <class Tag>
class Flags {
public:
    constexpr Flags() = default;
    constexpr explicit Flags(std::uint32_t bits) : fBits(bits) {}

    constexpr std::uint32_t GetBits() const { return fBits; }
    constexpr bool IsEmpty() const { return fBits == 0; }
    /// True when every bit of `flags` is set.
    constexpr bool Has(Flags flags) const { return (fBits & flags.fBits) == flags.fBits; }
    constexpr bool HasAny(Flags flags) const { return (fBits & flags.fBits) != 0; }

    constexpr void Set(Flags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
    constexpr void Clear(Flags flags) { Set(flags, false); }
    [[nodiscard]] constexpr Flags Without(Flags flags) const { return Flags{fBits & ~flags.fBits}; }

    friend constexpr Flags operator|(Flags a, Flags b) { return Flags{a.fBits | b.fBits}; }
    friend constexpr Flags operator&(Flags a, Flags b) { return Flags{a.fBits & b.fBits}; }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    std::uint32_t fBits = 0;
};

}  // namespace Orvix
