#include "host/images/header_bytes.h"

#include "host/system/failure.h"

#include <optional>
#include <vector>

namespace StandIn {
namespace {

enum class Tag {
    Width = 256,
    Height = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    SamplesPerPixel = 277,
    PlanarConfiguration = 284,
    SampleFormat = 339,
};
enum class Type { Byte = 1, Short = 3, Long = 4 };
enum class Photometric { WhiteIsZero = 0, BlackIsZero = 1, Rgb = 2, Palette = 3, Cmyk = 5, YCbCr = 6 };

constexpr std::uint32_t kOldJpeg = 6;
constexpr std::uint32_t kJpeg = 7;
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
    explicit Directory(const HeaderBytes& bytes) : fBytes(bytes) {
        const auto offset = bytes.GetNumber<std::uint32_t>(kDirectoryOffset);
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
        Tag::Width,       Tag::Height,          Tag::BitsPerSample,       Tag::Compression,
        Tag::Photometric, Tag::SamplesPerPixel, Tag::PlanarConfiguration, Tag::SampleFormat};

    static std::size_t Index(Tag tag) { return static_cast<std::size_t>(std::ranges::find(kTags, tag) - kTags); }

    void Read(std::uint64_t place) {
        const Tag tag{fBytes.GetNumber<std::uint16_t>(place)};
        const std::size_t index = Index(tag);
        if (index == std::size(kTags)) return;
        const Type type{fBytes.GetNumber<std::uint16_t>(place + kTypeOffset)};
        const std::uint32_t count = fBytes.GetNumber<std::uint32_t>(place + kCountOffset);
        const std::uint64_t size = type == Type::Long    ? sizeof(std::uint32_t)
                                   : type == Type::Short ? sizeof(std::uint16_t)
                                   : type == Type::Byte  ? 1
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

[[noreturn]] void ThrowUnreadKind(const char* kind) {
    throw Failure{
        std::string{"it is a TIFF "} + kind +
        ", a kind that the host does not read; save it again as an uncompressed or LZW TIFF, a PNG or a JPEG"};
}

}  // namespace

ImageHeader ReadTiffHeader(HeaderBytes& bytes) {
    bytes.SetOrder(bytes.Get(0, 1) == "M" ? HeaderBytes::Order::BigEndian : HeaderBytes::Order::LittleEndian);
    const Directory directory{bytes};

    const std::uint32_t width = directory.Get(Tag::Width, 0);
    const std::uint32_t height = directory.Get(Tag::Height, 0);
    if (width == 0 || height == 0) ThrowUndecodable();
    const std::uint32_t compression = directory.Get(Tag::Compression, 1);
    if (compression == kOldJpeg || compression == kJpeg) ThrowUnreadKind("whose pixels are compressed as a JPEG's");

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

    // The system's decoder gives grey with alpha as colours with alpha.
    const bool isGrayAlpha = isGray && samplesPerPixel > 1;
    const bool isConverted = isPalette || bits < CHAR_BIT;
    const Depth depth = bits == 2 * CHAR_BIT && !isPalette ? Depth::Bits16 : Depth::Bits8;
    const std::uint64_t sampleBytes = depth == Depth::Bits16 ? 2 : 1;
    return MakeHeader(width, height, isGray && !isGrayAlpha ? Colors::Gray : Colors::Rgb, depth,
                      isConverted   ? kConvertedPixelBytes
                      : isGrayAlpha ? kRgbaSamples * sampleBytes
                                    : samplesPerPixel * sampleBytes);
}

}  // namespace StandIn
