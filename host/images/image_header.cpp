/*
 * Works out a picture's format and the memory that its decoded form takes, from the structure of
 * its file alone. ReadImageHeader picks a reader by the file's first bytes; the PNG and JPEG
 * readers refuse what cannot be decoded and pass the sides and the bytes of a pixel to MakeHeader,
 * which checks the sides and computes the size. Their reads go through HeaderBytes, which keeps
 * one block of the file for the many small ones. Its const methods replace that block, so threads
 * cannot share an object without a lock.
 */
#include "host/images/image_header.h"

#include "host/images/exif.h"
#include "host/images/header_bytes.h"
#include "host/images/jpeg/jpeg_segments.h"
#include "host/images/png_chunks.h"
#include "host/images/png_image_data.h"
#include "host/system/failure.h"

#include <algorithm>
#include <array>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

/// The depths that each kind of PNG pixel allows.
struct PngKind {
    PngHeader::Colors colors;
    std::array<int, 5> depths;
};

constexpr PngKind kPngKinds[] = {
    {PngHeader::Colors::Gray, {1, 2, 4, 8, 16}}, {PngHeader::Colors::Rgb, {8, 16}},
    {PngHeader::Colors::Palette, {1, 2, 4, 8}},  {PngHeader::Colors::GrayAlpha, {8, 16}},
    {PngHeader::Colors::RgbAlpha, {8, 16}},
};

}  // namespace

HeaderBytes::HeaderBytes(std::string_view bytes, Order order)
    : HeaderBytes(
          [bytes](std::uint64_t offset, std::size_t size) {
              // The comparison comes first because substr throws for an offset beyond the end; it
              // also keeps the cast from cutting off high bits.
              return offset < bytes.size() ? std::string{bytes.substr(static_cast<std::size_t>(offset), size)}
                                           : std::string{};
          },
          order) {}

std::string HeaderBytes::Get(std::uint64_t offset, std::size_t size) const {
    // Near the end of the file the block can be shorter than what is asked. That counts as a miss,
    // and the new read then gives the shorter answer.
    const bool isInBlock = offset >= fBlockOffset && offset - fBlockOffset + size <= fBlock.size();
    if (!isInBlock) {
        // A request larger than a block is passed on directly and leaves the kept block as it was.
        if (size > kBlockSize) return fRead(offset, size);
        // The block starts at the offset asked for, so a walk forwards through small fields is
        // served from it.
        fBlock = fRead(offset, kBlockSize);
        fBlockOffset = offset;
    }
    return fBlock.substr(static_cast<std::size_t>(offset - fBlockOffset), size);
}

ImageHeader MakeHeader(std::uint64_t width, std::uint64_t height, Colors colors, Depth depth,
                       std::uint64_t decodedBytesPerPixel) {
    constexpr auto kMaxSide = static_cast<std::uint64_t>(ImageFormat::kMaxSide);
    // Cut to one above the limit before the cast to int, so that a huge side still fails
    // CheckSides: 4294967297 becomes 65536 rather than wrapping to 1.
    const ImageFormat format{static_cast<int>(std::min(width, kMaxSide + 1)),
                             static_cast<int>(std::min(height, kMaxSide + 1)), colors, depth};
    format.CheckSides();
    // The system's rows start on a boundary of 32 bits.
    constexpr std::uint64_t kRowAlignment = 4;
    // Rounds up to a whole number of words: 5 pixels of 3 bytes take 15 bytes, so the row takes
    // 16.
    const std::uint64_t rowSize = (width * decodedBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    return {format, rowSize * height};
}

ImageHeader ReadPngHeader(const HeaderBytes& bytes) {
    constexpr std::uint32_t kMaxSide = INT32_MAX;
    const PngHeader png = ReadPngHeaderChunk(bytes);
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) ThrowUndecodable();
    const bool isKnown = std::ranges::any_of(kPngKinds, [&](const PngKind& kind) {
        return kind.colors == png.colors && std::ranges::find(kind.depths, png.depth) != kind.depths.end();
    });
    if (!isKnown) ThrowUndecodable();

    using enum PngHeader::Colors;
    // A palette counts as colour, whatever its entries hold.
    const bool isGray = png.colors == Gray || png.colors == GrayAlpha;
    const bool isDeep = png.depth > CHAR_BIT;
    // The system's decoder gives grey with alpha, and a colour key, as colours with alpha of the same depth, but for
    // a key on greys of up to 8 bits, which it gives as a palette with alphas. Palettes and fewer than 8 bits are
    // taken from it as 32-bit colours.
    const bool isConverted =
        png.colors == Palette || png.depth < CHAR_BIT || (png.hasTransparency && png.colors == Gray && !isDeep);
    const bool hasAlpha = png.colors == GrayAlpha || png.colors == RgbAlpha || png.hasTransparency;
    const std::uint64_t sampleBytes = isDeep ? 2 : 1;
    // A palette pixel takes 4 bytes, 16-bit grey with alpha 4 samples of 2 bytes, so 8, and plain
    // 16-bit RGB 3 samples, so 6.
    const std::uint64_t decodedPixelBytes = isConverted ? kConvertedPixelBytes
                                            : hasAlpha  ? kRgbaSamples * sampleBytes
                                                        : static_cast<std::uint64_t>(*png.CountSamples()) * sampleBytes;
    return MakeHeader(png.width, png.height, isGray ? Colors::Gray : Colors::Rgb,
                      isDeep && !isConverted ? Depth::Bits16 : Depth::Bits8, decodedPixelBytes);
}

ImageHeader ReadJpegHeader(const HeaderBytes& bytes) {
    // The frame's header: the precision, the height, the width and the number of components.
    constexpr std::uint64_t kHeightOffset = 1;
    constexpr std::uint64_t kWidthOffset = kHeightOffset + sizeof(std::uint16_t);
    constexpr std::uint64_t kComponentsOffset = kWidthOffset + sizeof(std::uint16_t);
    constexpr std::uint64_t kGrayComponents = 1;
    constexpr std::uint64_t kColorComponents = 3;
    constexpr std::uint64_t kCmykComponents = 4;

    JpegSegments segments{bytes};
    // Segments before the first frame header are passed over, and that first one decides the
    // answer.
    while (const std::optional<JpegSegment> segment = segments.Next()) {
        if (!JpegMarker::IsFrame(segment->marker)) continue;
        // The number of components is the last byte read here, so a segment of at least 6 bytes
        // holds the sides too.
        if (segment->dataSize <= kComponentsOffset) ThrowUndecodable();
        const auto height = bytes.GetNumber<std::uint16_t>(segment->dataOffset + kHeightOffset);
        const auto width = bytes.GetNumber<std::uint16_t>(segment->dataOffset + kWidthOffset);
        const auto components = bytes.GetNumber<std::uint8_t>(segment->dataOffset + kComponentsOffset);
        // A height of 0 is given at the end of the first scan, which the decoder does not read.
        if (width == 0 || height == 0) ThrowUndecodable();
        // Comes before the general test, so that a CMYK file gets the message about its pixels and
        // not the one about damage.
        if (components == kCmykComponents) ThrowNoCameraLevels();
        if (components != kGrayComponents && components != kColorComponents) ThrowUndecodable();
        // With 8-bit samples the number of components, 1 or 3, is also the number of bytes in a
        // decoded pixel.
        return MakeHeader(width, height, components == kGrayComponents ? Colors::Gray : Colors::Rgb, Depth::Bits8,
                          components);
    }
    ThrowUndecodable();
}

ImageHeader ReadImageHeader(const ReadBytes& read) {
    HeaderBytes bytes{read, HeaderBytes::Order::BigEndian};
    return ReadImageHeader(bytes);
}

ImageHeader ReadImageHeader(HeaderBytes& bytes) {
    // A file shorter than this gives a shorter string, which fails any comparison with a longer
    // signature.
    const std::string start = bytes.Get(0, kPngStart.size());
    if (start.starts_with(kPngStart)) return ReadPngHeader(bytes);
    if (start.starts_with(kJpegStart)) return ReadJpegHeader(bytes);
    if (start.starts_with(kLittleEndianTiffStart) || start.starts_with(kBigEndianTiffStart))
        return ReadTiffHeader(bytes);
    ThrowUndecodable();
}

ImageHeader ReadImageHeader(std::string_view file) {
    HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    return ReadImageHeader(bytes);
}

void ThrowUndecodable() {
    throw Failure{"it is damaged or no JPEG, PNG or TIFF image; save it again as one of those"};
}

void ThrowNoCameraLevels() {
    throw Failure{"CMYK, floating-point and other such pixels cannot be merged; save it as 8- or 16-bit RGB or grey"};
}

}  // namespace StandIn
