#pragma once

#include "host/images/image_header.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace StandIn {

/// Untrusted bytes of a file, read on demand a block at a time, in one byte order. A number that the file does not
/// wholly hold reads as 0. Every reader of a file's structure reads through it.
class HeaderBytes {
public:
    enum class Order { LittleEndian, BigEndian };

    HeaderBytes(ReadBytes read, Order order) : fRead(std::move(read)), fOrder(order) {}
    /// Bytes already in memory, which outlive this.
    HeaderBytes(std::string_view bytes, Order order);

    void SetOrder(Order order) { fOrder = order; }

    /// Shorter than `size` where the file ends.
    std::string Get(std::uint64_t offset, std::size_t size) const;
    /// Empty unless the file holds all `size` bytes.
    std::string GetWhole(std::uint64_t offset, std::size_t size) const {
        std::string bytes = Get(offset, size);
        return bytes.size() == size ? bytes : std::string{};
    }
    /// Whether the file holds the byte at `offset`.
    bool Holds(std::uint64_t offset) const { return !Get(offset, 1).empty(); }

    template <class Number>
    Number GetNumber(std::uint64_t offset) const {
        const std::string bytes = Get(offset, sizeof(Number));
        if (bytes.size() < sizeof(Number)) return 0;
        Number number = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char byte = bytes[fOrder == Order::BigEndian ? i : bytes.size() - 1 - i];
            number = static_cast<Number>(number << CHAR_BIT | static_cast<unsigned char>(byte));
        }
        return number;
    }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    ReadBytes fRead;
    Order fOrder;
    mutable std::uint64_t fBlockOffset = 0;
    mutable std::string fBlock;
};

/// What the system's decoder holds for a pixel that it converts to a 32-bit colour.
inline constexpr std::uint64_t kConvertedPixelBytes = 4;
/// It gives grey with alpha as colours with alpha, of the same depth.
inline constexpr std::uint64_t kRgbaSamples = 4;

/// Of a file of any of the kinds below; `bytes` start big-endian.
ImageHeader ReadImageHeader(HeaderBytes& bytes);
/// The readers of each kind of file, which expect its signature at the start.
ImageHeader ReadPngHeader(const HeaderBytes& bytes);
ImageHeader ReadJpegHeader(const HeaderBytes& bytes);
ImageHeader ReadTiffHeader(HeaderBytes& bytes);

/// Throws Failure for a side beyond ImageFormat::kMaxSide.
ImageHeader MakeHeader(std::uint64_t width, std::uint64_t height, Colors colors, Depth depth,
                       std::uint64_t decodedBytesPerPixel);

}  // namespace StandIn
