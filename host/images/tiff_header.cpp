#include "host/images/header_bytes.h"

#include "host/system/failure.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace StandIn {
namespace {

enum class Tag {
    SubfileType = 254,
    Width = 256,
    Height = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    SamplesPerPixel = 277,
    PlanarConfiguration = 284,
    SubDirectories = 330,
    SampleFormat = 339,
    DngVersion = 50706,
};
enum class Type { Byte = 1, Short = 3, Long = 4, Directory = 13 };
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
constexpr std::uint64_t kDirectoryOffset = 4;
constexpr std::uint64_t kFieldSize = 12;
constexpr std::uint64_t kTypeOffset = 2;
constexpr std::uint64_t kCountOffset = 4;
constexpr std::uint64_t kValueOffset = 8;
constexpr std::uint64_t kValueSize = 4;
/// More samples in a pixel than any picture has; a field that claims more is damaged.
constexpr std::uint32_t kMaxSamples = 16;

/// The numbers of the first directory's fields that tell the picture's form.
class Directory {
public:
    Directory(const HeaderBytes& bytes, std::uint32_t offset) : fBytes(bytes) {
        const auto count = bytes.GetNumber<std::uint16_t>(offset);
        if (count == 0) ThrowUndecodable();
        for (std::uint64_t i = 0; i < count; ++i)
            Read(offset + sizeof(std::uint16_t) + i * kFieldSize);
    }

    /// The field's first number, or `absent`.
    std::uint32_t Get(Tag tag, std::uint32_t absent) const {
        const std::vector<std::uint32_t>& numbers = fNumbers[Index(tag)];
        return numbers.empty() ? absent : numbers.front();
    }
    const std::vector<std::uint32_t>& GetAll(Tag tag) const { return fNumbers[Index(tag)]; }

private:
    static constexpr Tag kTags[] = {
        Tag::SubfileType,    Tag::Width,        Tag::Height,          Tag::BitsPerSample,
        Tag::Compression,    Tag::Photometric,  Tag::SamplesPerPixel, Tag::PlanarConfiguration,
        Tag::SubDirectories, Tag::SampleFormat, Tag::DngVersion};

    static std::size_t Index(Tag tag) { return static_cast<std::size_t>(std::ranges::find(kTags, tag) - kTags); }

    void Read(std::uint64_t place) {
        const Tag tag{fBytes.GetNumber<std::uint16_t>(place)};
        const std::size_t index = Index(tag);
        if (index == std::size(kTags)) return;
        const Type type{fBytes.GetNumber<std::uint16_t>(place + kTypeOffset)};
        const std::uint32_t count = fBytes.GetNumber<std::uint32_t>(place + kCountOffset);
        const std::uint64_t size = type == Type::Long || type == Type::Directory ? sizeof(std::uint32_t)
                                   : type == Type::Short                         ? sizeof(std::uint16_t)
                                   : type == Type::Byte                          ? 1
                                                                                 : 0;
        if (size == 0 || count == 0 || count > kMaxSamples) ThrowUndecodable();
        // Values that fit stand in the field itself; otherwise it holds their offset.
        const std::uint64_t first =
            count * size <= kValueSize ? place + kValueOffset : fBytes.GetNumber<std::uint32_t>(place + kValueOffset);
        std::vector<std::uint32_t>& numbers = fNumbers[index];
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * size;
            numbers.push_back(size == sizeof(std::uint32_t)   ? fBytes.GetNumber<std::uint32_t>(at)
                              : size == sizeof(std::uint16_t) ? fBytes.GetNumber<std::uint16_t>(at)
                                                              : fBytes.GetNumber<std::uint8_t>(at));
        }
    }

    const HeaderBytes& fBytes;
    std::vector<std::uint32_t> fNumbers[std::size(kTags)];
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
    const Directory directory{bytes, bytes.GetNumber<std::uint32_t>(kDirectoryOffset)};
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
