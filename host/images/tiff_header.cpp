#include "host/images/header_bytes.h"
#include "host/images/tiff_fields.h"

#include "host/system/failure.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace StandIn {
namespace {

using Tag = TiffTag;
enum class Photometric {
    WhiteIsZero = 0,
    BlackIsZero = 1,
    Rgb = 2,
    Palette = 3,
    Cmyk = 5,
    YCbCr = 6,
    ColorFilterArray = 32803,
    LinearRaw = 34892,
};

constexpr std::uint32_t kOldJpeg = 6;
constexpr std::uint32_t kJpeg = 7;
/// Compressions that the system's decoder does not know, and their names.
constexpr struct {
    std::uint32_t compression;
    const char* name;
} kUnreadCompressions[] = {{34925, "LZMA"}, {50000, "Zstandard"}, {50001, "WebP"}};
/// The first directory of a camera's raw file is often a small preview, marked so.
constexpr std::uint32_t kReducedImage = 1;
constexpr std::uint32_t kNoDirectory = 0;
constexpr std::uint32_t kSeparatePlanes = 2;
constexpr std::uint32_t kUnsignedIntegers = 1;
/// More samples in a pixel than any picture has; a field that claims more is damaged.
constexpr std::uint32_t kMaxSamples = 16;

/// The fields of a directory that tell the picture's form.
class Directory : public TiffFields {
public:
    Directory(const HeaderBytes& bytes, std::uint32_t offset)
        : TiffFields(
              bytes, offset,
              {Tag::SubfileType, Tag::Width, Tag::Height, Tag::BitsPerSample, Tag::Compression, Tag::Photometric,
               Tag::SamplesPerPixel, Tag::PlanarConfiguration, Tag::SubDirectories, Tag::SampleFormat, Tag::DngVersion},
              kMaxSamples) {}
};

/// Whether the file is laid out as a camera's raw file: a preview first, or the sensor's own samples in a directory.
bool IsRawLayout(const HeaderBytes& bytes, const Directory& first) {
    const auto isSensorData = [](const Directory& directory) {
        const auto photometric = Photometric{static_cast<int>(directory.Get(Tag::Photometric, 0))};
        return photometric == Photometric::ColorFilterArray || photometric == Photometric::LinearRaw;
    };
    if ((first.Get(Tag::SubfileType, 0) & kReducedImage) != 0 || !first.GetAll(Tag::DngVersion).empty() ||
        isSensorData(first)) {
        return true;
    }
    // Cameras write a few; each is read whole, so a crafted file is not let make that many more.
    constexpr std::size_t kMaxSubDirectories = 4;
    const std::vector<std::uint32_t>& subDirectories = first.GetAll(Tag::SubDirectories);
    return std::ranges::any_of(subDirectories | std::views::take(kMaxSubDirectories), [&](std::uint32_t offset) {
        return offset != kNoDirectory && isSensorData(Directory{bytes, offset});
    });
}

[[noreturn]] void ThrowRawFile() {
    throw Failure{
        "it is a camera's raw file, which the host does not read; convert it to a 16-bit TIFF or PNG and merge those"};
}

[[noreturn]] void ThrowUnreadKind(const std::string& kind) {
    throw Failure{
        "it is a TIFF " + kind +
        ", a kind that the host does not read; save it again as an uncompressed or LZW TIFF, a PNG or a JPEG"};
}

}  // namespace

ImageHeader ReadTiffHeader(HeaderBytes& bytes) {
    bytes.SetOrder(bytes.Get(0, 1) == "M" ? HeaderBytes::Order::BigEndian : HeaderBytes::Order::LittleEndian);
    const Directory directory{bytes, bytes.GetNumber<std::uint32_t>(kTiffFirstDirectoryOffset)};
    if (IsRawLayout(bytes, directory)) ThrowRawFile();

    const std::uint32_t width = directory.Get(Tag::Width, 0);
    const std::uint32_t height = directory.Get(Tag::Height, 0);
    if (width == 0 || height == 0) ThrowUndecodable();
    const std::uint32_t compression = directory.Get(Tag::Compression, 1);
    if (compression == kOldJpeg || compression == kJpeg) ThrowUnreadKind("whose pixels are compressed as a JPEG's");
    for (const auto& unread : kUnreadCompressions) {
        if (compression == unread.compression)
            ThrowUnreadKind(std::string{"whose pixels are compressed as "} + unread.name);
    }

    const std::uint32_t samplesPerPixel = directory.Get(Tag::SamplesPerPixel, 1);
    if (samplesPerPixel == 0 || samplesPerPixel > kMaxSamples) ThrowUndecodable();
    if (samplesPerPixel > 1 && directory.Get(Tag::PlanarConfiguration, 1) == kSeparatePlanes)
        ThrowUnreadKind("that stores each channel as a plane of its own");

    const std::vector<std::uint32_t>& allBits = directory.GetAll(Tag::BitsPerSample);
    const std::uint32_t bits = allBits.empty() ? 1 : allBits.front();
    if (std::ranges::any_of(allBits, [&](std::uint32_t other) { return other != bits; })) ThrowNoCameraLevels();
    if (directory.Get(Tag::SampleFormat, kUnsignedIntegers) != kUnsignedIntegers) ThrowNoCameraLevels();
    if (bits != 1 && bits != 2 && bits != 4 && bits != CHAR_BIT && bits != 2 * CHAR_BIT) ThrowNoCameraLevels();

    constexpr std::uint32_t kAbsent = UINT32_MAX;
    const std::uint32_t stored = directory.Get(Tag::Photometric, kAbsent);
    if (stored == kAbsent) ThrowUndecodable();
    const auto photometric = Photometric{static_cast<int>(stored)};
    const bool isGray = photometric == Photometric::BlackIsZero || photometric == Photometric::WhiteIsZero;
    const bool isColor = photometric == Photometric::Rgb || photometric == Photometric::YCbCr;
    const bool isPalette = photometric == Photometric::Palette;
    if (!isGray && !isColor && !isPalette) ThrowNoCameraLevels();

    // The system's decoder gives grey with alpha as colours with alpha, from which the grey is taken.
    const bool isGrayAlpha = isGray && samplesPerPixel > 1;
    const bool isConverted = isPalette || bits < CHAR_BIT;
    const Depth depth = bits == 2 * CHAR_BIT && !isPalette ? Depth::Bits16 : Depth::Bits8;
    const std::uint64_t sampleBytes = depth == Depth::Bits16 ? 2 : 1;
    return MakeHeader(width, height, isGray ? Colors::Gray : Colors::Rgb, depth,
                      isConverted   ? kConvertedPixelBytes
                      : isGrayAlpha ? kRgbaSamples * sampleBytes
                                    : samplesPerPixel * sampleBytes);
}

}  // namespace StandIn
