#include "host/images/image_header.h"

#include "host/images/exif.h"
#include "host/images/header_bytes.h"
#include "host/images/png_image_data.h"
#include "host/system/failure.h"

#include <array>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kJpegStart = "\xFF\xD8"sv;

enum class PngColors { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, RgbAlpha = 6 };

/// The samples of a pixel, and the depths that the format allows.
struct PngKind {
    PngColors colors;
    int samplesPerPixel;
    std::array<int, 5> depths;
};

constexpr PngKind kPngKinds[] = {
    {PngColors::Gray, 1, {1, 2, 4, 8, 16}}, {PngColors::Rgb, 3, {8, 16}},      {PngColors::Palette, 1, {1, 2, 4, 8}},
    {PngColors::GrayAlpha, 2, {8, 16}},     {PngColors::RgbAlpha, 4, {8, 16}},
};

}  // namespace

std::string HeaderBytes::Get(std::uint64_t offset, std::size_t size) const {
    const bool isInBlock = offset >= fBlockOffset && offset - fBlockOffset + size <= fBlock.size();
    if (!isInBlock) {
        if (size > kBlockSize) return fRead(offset, size);
        fBlock = fRead(offset, kBlockSize);
        fBlockOffset = offset;
    }
    return fBlock.substr(static_cast<std::size_t>(offset - fBlockOffset), size);
}

ImageHeader MakeHeader(std::uint64_t width, std::uint64_t height, Colors colors, Depth depth,
                       std::uint64_t decodedBytesPerPixel) {
    constexpr auto kMaxSide = static_cast<std::uint64_t>(ImageFormat::kMaxSide);
    const ImageFormat format{static_cast<int>(std::min(width, kMaxSide + 1)),
                             static_cast<int>(std::min(height, kMaxSide + 1)), colors, depth};
    format.CheckSides();
    // The system's rows start on a boundary of 32 bits.
    constexpr std::uint64_t kRowAlignment = 4;
    const std::uint64_t rowSize = (width * decodedBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    return {format, rowSize * height};
}

ImageHeader ReadPngHeader(const HeaderBytes& bytes) {
    constexpr auto kHeaderChunk = "\0\0\0\x0DIHDR"sv;
    constexpr std::uint64_t kChunkStart = kPngStart.size();
    constexpr std::uint64_t kWidthOffset = kChunkStart + kHeaderChunk.size();
    constexpr std::uint64_t kHeightOffset = kWidthOffset + sizeof(std::uint32_t);
    constexpr std::uint64_t kDepthOffset = kHeightOffset + sizeof(std::uint32_t);
    constexpr std::uint64_t kColorsOffset = kDepthOffset + 1;
    constexpr std::uint32_t kMaxSide = INT32_MAX;

    if (bytes.Get(kChunkStart, kHeaderChunk.size()) != kHeaderChunk) ThrowUndecodable();
    const auto width = bytes.GetNumber<std::uint32_t>(kWidthOffset);
    const auto height = bytes.GetNumber<std::uint32_t>(kHeightOffset);
    const int depth = bytes.GetNumber<std::uint8_t>(kDepthOffset);
    const auto colors = PngColors{bytes.GetNumber<std::uint8_t>(kColorsOffset)};
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) ThrowUndecodable();

    for (const PngKind& kind : kPngKinds) {
        if (kind.colors != colors || std::ranges::find(kind.depths, depth) == kind.depths.end()) continue;
        const bool isGray = colors == PngColors::Gray;
        const bool isConverted = colors == PngColors::Palette || depth < CHAR_BIT;
        const std::uint64_t sampleBytes = depth > CHAR_BIT ? 2 : 1;
        const std::uint64_t samples = colors == PngColors::GrayAlpha ? kRgbaSamples : kind.samplesPerPixel;
        return MakeHeader(width, height, isGray ? Colors::Gray : Colors::Rgb,
                          isConverted || depth == CHAR_BIT ? Depth::Bits8 : Depth::Bits16,
                          isConverted ? kConvertedPixelBytes : samples * sampleBytes);
    }
    ThrowUndecodable();
}

ImageHeader ReadJpegHeader(const HeaderBytes& bytes) {
    constexpr std::uint8_t kMarkerPrefix = 0xFF;
    constexpr std::uint8_t kScanMarker = 0xDA;
    constexpr std::uint8_t kEndMarker = 0xD9;
    constexpr std::size_t kMarkerSize = 2;
    constexpr std::size_t kLengthSize = 2;
    // The frame's header after its length: the precision, the height, the width and the number of components.
    constexpr std::size_t kHeightOffset = kMarkerSize + kLengthSize + 1;
    constexpr std::size_t kWidthOffset = kHeightOffset + sizeof(std::uint16_t);
    constexpr std::size_t kComponentsOffset = kWidthOffset + sizeof(std::uint16_t);
    constexpr std::uint64_t kGrayComponents = 1;
    constexpr std::uint64_t kColorComponents = 3;
    constexpr std::uint64_t kCmykComponents = 4;

    // The markers that begin a frame: all from C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
    const auto isFrameMarker = [](std::uint8_t marker) {
        constexpr std::uint8_t kFirst = 0xC0, kLast = 0xCF, kHuffmanTables = 0xC4, kExtension = 0xC8,
                               kArithmeticConditioning = 0xCC;
        return marker >= kFirst && marker <= kLast && marker != kHuffmanTables && marker != kExtension &&
               marker != kArithmeticConditioning;
    };

    for (std::uint64_t offset = kJpegStart.size(); bytes.GetNumber<std::uint8_t>(offset) == kMarkerPrefix;) {
        const auto marker = bytes.GetNumber<std::uint8_t>(offset + 1);
        if (marker == kMarkerPrefix) {
            ++offset;  // A fill byte.
            continue;
        }
        const auto length = bytes.GetNumber<std::uint16_t>(offset + kMarkerSize);
        if (marker == kScanMarker || marker == kEndMarker || length < kLengthSize) break;
        if (isFrameMarker(marker)) {
            const auto height = bytes.GetNumber<std::uint16_t>(offset + kHeightOffset);
            const auto width = bytes.GetNumber<std::uint16_t>(offset + kWidthOffset);
            const auto components = bytes.GetNumber<std::uint8_t>(offset + kComponentsOffset);
            // A height of 0 is given at the end of the first scan, which the decoder does not read.
            if (width == 0 || height == 0) ThrowUndecodable();
            if (components == kCmykComponents) ThrowNoCameraLevels();
            if (components != kGrayComponents && components != kColorComponents) ThrowUndecodable();
            return MakeHeader(width, height, components == kGrayComponents ? Colors::Gray : Colors::Rgb, Depth::Bits8,
                              components);
        }
        offset += kMarkerSize + length;
    }
    ThrowUndecodable();
}

ImageHeader ReadImageHeader(const ReadBytes& read) {
    HeaderBytes bytes{read, HeaderBytes::Order::BigEndian};
    const std::string start = bytes.Get(0, kPngStart.size());
    if (start.starts_with(kPngStart)) return ReadPngHeader(bytes);
    if (start.starts_with(kJpegStart)) return ReadJpegHeader(bytes);
    if (start.starts_with(kLittleEndianTiffStart) || start.starts_with(kBigEndianTiffStart))
        return ReadTiffHeader(bytes);
    ThrowUndecodable();
}

ImageHeader ReadImageHeader(std::string_view file) {
    return ReadImageHeader([file](std::uint64_t offset, std::size_t size) {
        return offset < file.size() ? std::string{file.substr(static_cast<std::size_t>(offset), size)} : std::string{};
    });
}

void ThrowUndecodable() {
    throw Failure{"it is damaged or no JPEG, PNG or TIFF image; save it again as one of those"};
}

void ThrowNoCameraLevels() {
    throw Failure{"CMYK, floating-point and other such pixels cannot be merged; save it as 8- or 16-bit RGB or grey"};
}

}  // namespace StandIn
