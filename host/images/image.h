#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <variant>
#include <vector>

namespace StandIn {

/// The value is the number of channels.
enum class Colors { Gray = 1, Rgb = 3 };
/// The value is the number of bits in a sample.
enum class Depth { Bits8 = 8, Bits16 = 16 };

constexpr int GetWhiteLevel(Depth depth) {
    return depth == Depth::Bits8 ? 255 : 32768;
}

/// Rounds to the nearest level. What lies above white becomes white.
constexpr int RescaleLevel(std::uint32_t level, std::uint32_t fromWhite, std::uint32_t toWhite) {
    return static_cast<int>(level < fromWhite ? (level * toWhite + fromWhite / 2) / fromWhite : toWhite);
}

struct ImageFormat {
    static constexpr int kMaxSide = 65535;

    int width = 0;
    int height = 0;
    Colors colors = Colors::Rgb;
    Depth depth = Depth::Bits8;

    int GetChannelCount() const { return static_cast<int>(colors); }
    /// Throws Failure for a side that is not within 1 to kMaxSide.
    void CheckSides() const;
    friend bool operator==(const ImageFormat&, const ImageFormat&) = default;
};

/// The pixels of one layer: a plane for each channel, top row first, with no gap between rows.
class Image {
public:
    /// Whether a new image is black, or left to its maker to fill, which spares a pass over memory written anyway.
    enum class Fill { Black, Unset };

    /// Throws Failure for a side that is not within 1 to kMaxSide.
    explicit Image(const ImageFormat& format, Fill fill = Fill::Black);

    const ImageFormat& GetFormat() const { return fFormat; }

    int GetLevel(int x, int y, int channel) const;
    /// Stores a 16-bit level above white as it is.
    void SetLevel(int x, int y, int channel, int level);

    /// Calls `visit` with the plane as a span of std::uint8_t or of std::uint16_t.
    auto VisitPlane(int channel, auto&& visit) {
        return std::visit([&](auto& all) { return visit(SelectPlane(all, channel)); }, fSamples);
    }
    auto VisitPlane(int channel, auto&& visit) const {
        return std::visit([&](auto& all) { return visit(SelectPlane(all, channel)); }, fSamples);
    }

    std::size_t GetIndex(int x, int y) const { return static_cast<std::size_t>(y) * fFormat.width + x; }

    /// The same format and the same levels.
    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t GetPlaneSize() const { return GetIndex(0, fFormat.height); }
    auto SelectPlane(auto& all, int channel) const {
        return std::span{all}.subspan(channel * GetPlaneSize(), GetPlaneSize());
    }

    /// Leaves the samples that it makes unset, unless it is given a value.
    template <class Sample>
    struct Allocator : std::allocator<Sample> {
        template <class Other>
        struct rebind {
            using other = Allocator<Other>;
        };
        Allocator() = default;
        template <class Other>
        explicit Allocator(const Allocator<Other>&) noexcept {}

        void construct(Sample* sample) noexcept { ::new (static_cast<void*>(sample)) Sample; }
        void construct(Sample* sample, const Sample& value) noexcept {
            ::new (static_cast<void*>(sample)) Sample(value);
        }
    };
    template <class Sample>
    using Samples = std::vector<Sample, Allocator<Sample>>;

    ImageFormat fFormat;
    std::variant<Samples<std::uint8_t>, Samples<std::uint16_t>> fSamples;
};

}  // namespace StandIn
