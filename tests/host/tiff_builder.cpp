/*
 * Builds a TIFF file in memory as one string that grows from front to back. Data too long for a
 * directory entry is appended first and answers its offset, the entry is made from that offset,
 * and the directory that holds the entry follows. Finish has to come last, since it appends the
 * first directory and then writes its offset into the header. EncodeTiff takes this path for an
 * exposure, with the EXIF directory placed ahead of the main one that points to it.
 */
#include "tests/host/tiff_builder.h"

#include <algorithm>

namespace StandIn {
namespace {

constexpr int kTag_Width = 256;
constexpr int kTag_Height = 257;
constexpr int kTag_BitsPerSample = 258;
constexpr int kTag_Photometric = 262;
constexpr int kTag_StripOffsets = 273;
constexpr int kTag_SamplesPerPixel = 277;
constexpr int kTag_StripByteCounts = 279;

}  // namespace

TiffBuilder::TiffBuilder(Order order) : fOrder(order) {
    // The header takes 8 bytes: the order mark, 42 as a short, and four zero bytes that hold the
    // place for the first directory's offset until Finish. Encode reads fOrder, which is already
    // set here.
    fBytes = (order == Order::BigEndian ? "MM" : "II") + Encode('*', 2) + Encode(0, 4);
}

std::string TiffBuilder::Encode(std::uint32_t number, int byteCount) const {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        // The low byte comes first, and big-endian order reverses the result: 258 in two bytes is
        // 02 01, or 01 02 reversed. At most 4 bytes may be asked for, as a shift by 32 is
        // undefined.
        bytes += static_cast<char>(number >> 8 * i);
    }
    if (fOrder == Order::BigEndian) std::ranges::reverse(bytes);
    return bytes;
}

std::string TiffBuilder::Field(int tag, Type type, std::uint32_t count, std::string value) {
    // An entry has room for 4 bytes of value. Three shorts take 6, so they are added to the file
    // and the entry holds their offset; one short takes 2 and stays in the entry, filled up with
    // zeros behind it in either byte order.
    if (value.size() > 4) value = Encode(Add(value), 4);
    value.resize(4);
    return Encode(tag, 2) + Encode(static_cast<int>(type), 2) + Encode(count, 4) + value;
}

std::string TiffBuilder::Text(int tag, const std::string& text) {
    // The count includes the closing zero byte, as TIFF asks for text.
    return Field(tag, Type::Text, text.size() + 1, text + '\0');
}

std::string TiffBuilder::Shorts(int tag, const std::vector<int>& numbers) {
    std::string value;
    for (const int number : numbers) {
        value += Encode(number, 2);
    }
    return Field(tag, Type::Short, numbers.size(), value);
}

std::string TiffBuilder::Long(int tag, std::uint32_t number) {
    return Field(tag, Type::Long, 1, Encode(number, 4));
}

std::string TiffBuilder::Rational(int tag, std::uint32_t numerator, std::uint32_t denominator) {
    return Field(tag, Type::Rational, 1, Encode(numerator, 4) + Encode(denominator, 4));
}

std::vector<std::string> TiffBuilder::AddPixels(int width, int height, Photometric photometric,
                                                const std::vector<int>& bits, const std::string& samples) {
    // The entries stand in ascending order of tag, as TIFF asks. The samples form a single strip,
    // hence one offset and one byte count, and the number of bit depths also gives the samples per
    // pixel.
    return {Long(kTag_Width, width),
            Long(kTag_Height, height),
            Shorts(kTag_BitsPerSample, bits),
            Shorts(kTag_Photometric, {static_cast<int>(photometric)}),
            Long(kTag_StripOffsets, Add(samples)),
            Shorts(kTag_SamplesPerPixel, {static_cast<int>(bits.size())}),
            Long(kTag_StripByteCounts, samples.size())};
}

std::uint32_t TiffBuilder::AddDirectory(const std::vector<std::string>& fields) {
    std::string directory = Encode(fields.size(), 2);
    for (const std::string& field : fields) {
        directory += field;
    }
    // Four zero bytes in place of a next directory's offset end the chain. The fields are written
    // in the order given, so callers sort them by tag.
    return Add(directory + Encode(0, 4));
}

std::string TiffBuilder::Finish(const std::vector<std::string>& fields) {
    const std::uint32_t offset = AddDirectory(fields);
    return fBytes.replace(4, 4, Encode(offset, 4));
}

std::uint32_t TiffBuilder::Add(const std::string& bytes) {
    // Taken before the bytes are appended, so the first data after the header gets offset 8.
    const std::uint32_t offset = GetSize();
    fBytes += bytes;
    return offset;
}

std::string EncodeTiff(const Exposure& exposure) {
    const ImageFormat& format = exposure.image->GetFormat();
    std::string samples;
    for (int pixel = 0; pixel < format.width * format.height; ++pixel) {
        for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
            samples += static_cast<char>(exposure.image->GetLevel(pixel % format.width, pixel / format.width, channel));
        }
    }

    TiffBuilder tiff;
    using enum TiffBuilder::Photometric;
    auto fields = tiff.AddPixels(format.width, format.height, format.colors == Colors::Gray ? Gray : Rgb,
                                 std::vector(format.GetChannelCount(), 8), samples);
    std::vector<std::string> exif;
    if (exposure.data.seconds != 0) {
        constexpr std::uint32_t kTicksPerSecond = 1 << 16;
        // The fraction is cut off: 1/16 s becomes 4096/65536, and a time below 1/65536 s becomes
        // 0. The time must stay below 65536 s for the ticks to fit 32 bits.
        const auto ticks = static_cast<std::uint32_t>(exposure.data.seconds * kTicksPerSecond);
        exif.push_back(tiff.Rational(kTag_ExposureTime, ticks, kTicksPerSecond));
    }
    if (exposure.data.iso != 0) exif.push_back(tiff.Shorts(kTag_Iso, {static_cast<int>(exposure.data.iso)}));
    // The EXIF directory is added now because its offset goes into the entry. Its tag is higher
    // than those of AddPixels, so appending keeps the order.
    if (!exif.empty()) fields.push_back(tiff.Long(kTag_ExifDirectory, tiff.AddDirectory(exif)));
    return tiff.Finish(fields);
}

}  // namespace StandIn
