#include "bench/camera_files.h"

#include "host/images/system_encoder.h"

#include <climits>
#include <cmath>
#include <vector>

namespace StandIn {
namespace {

using namespace std::string_literals;

enum class Tag : std::uint16_t {
    Model = 0x0110,
    ExposureTime = 0x829A,
    FNumber = 0x829D,
    ExifDirectory = 0x8769,
    Iso = 0x8827
};
enum class Type : std::uint16_t { Text = 2, Short = 3, Long = 4, Rational = 5 };
constexpr std::uint8_t kExifMarker = 0xE1;
constexpr std::uint32_t kDenominator = 100000;
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kFieldSize = 12;

void Append(std::string& bytes, std::uint32_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>((number >> (CHAR_BIT * i)) & 0xFF);
}

/// A little-endian directory at `offset` of the TIFF structure, its long values after it.
struct Directory {
    struct Field {
        Tag tag;
        Type type;
        std::uint32_t count;
        std::string value;
    };

    static std::string Make(std::size_t offset, const std::vector<Field>& fields) {
        std::string entries;
        std::string values;
        const std::size_t valuesOffset = offset + 2 + fields.size() * kFieldSize + 4;
        Append(entries, static_cast<std::uint32_t>(fields.size()), 2);
        for (const Field& field : fields) {
            Append(entries, static_cast<std::uint32_t>(field.tag), 2);
            Append(entries, static_cast<std::uint32_t>(field.type), 2);
            Append(entries, field.count, 4);
            if (field.value.size() <= 4) {
                entries += field.value + std::string(4 - field.value.size(), '\0');
            } else {
                Append(entries, static_cast<std::uint32_t>(valuesOffset + values.size()), 4);
                values += field.value;
            }
        }
        return entries + "\0\0\0\0"s + values;
    }
};

std::string Rational(double value) {
    std::string bytes;
    Append(bytes, static_cast<std::uint32_t>(std::lround(value * kDenominator)), 4);
    Append(bytes, kDenominator, 4);
    return bytes;
}

std::string Number(std::uint32_t value, std::size_t size) {
    std::string bytes;
    Append(bytes, value, size);
    return bytes;
}

/// The APP1 segment: the model in the first directory, and the exposure in the Exif directory after it.
std::string MakeExifSegment(const ExposureData& data) {
    const std::string model = data.camera + '\0';
    const auto makeFirst = [&](std::size_t exifOffset) {
        return Directory::Make(
            kHeaderSize, {{Tag::Model, Type::Text, static_cast<std::uint32_t>(model.size()), model},
                          {Tag::ExifDirectory, Type::Long, 1, Number(static_cast<std::uint32_t>(exifOffset), 4)}});
    };
    // The offset changes only the value of a field, not the size of the directory.
    const std::size_t exifOffset = kHeaderSize + makeFirst(0).size();
    const std::string exif =
        Directory::Make(exifOffset, {{Tag::ExposureTime, Type::Rational, 1, Rational(data.seconds)},
                                     {Tag::FNumber, Type::Rational, 1, Rational(data.fNumber)},
                                     {Tag::Iso, Type::Short, 1, Number(static_cast<std::uint32_t>(data.iso), 2)}});
    const std::string body = "Exif\0\0II*\0"s + Number(kHeaderSize, 4) + makeFirst(exifOffset) + exif;
    const std::size_t length = body.size() + 2;
    return "\xFF"s + static_cast<char>(kExifMarker) + static_cast<char>(length >> CHAR_BIT) +
           static_cast<char>(length & 0xFF) + body;
}

std::string EncodeJpeg(const Image& image) {
    const ImageFormat& format = image.GetFormat();
    constexpr int kSamplesPerPixel = 3;
    std::vector<std::uint8_t> pixels(image.GetIndex(0, format.height) * kSamplesPerPixel);
    for (int channel = 0; channel < kSamplesPerPixel; ++channel) {
        image.VisitPlane(channel, [&](auto plane) {
            for (std::size_t i = 0; i < plane.size(); ++i)
                pixels[i * kSamplesPerPixel + kSamplesPerPixel - 1 - channel] = static_cast<std::uint8_t>(plane[i]);
        });
    }
    return EncodeWithSystem({.container = GUID_ContainerFormatJpeg,
                             .pixelFormat = GUID_WICPixelFormat24bppBGR,
                             .width = format.width,
                             .height = format.height,
                             .pixels = pixels,
                             .stride = static_cast<std::size_t>(format.width) * kSamplesPerPixel});
}

}  // namespace

std::string MakeCameraJpeg(const Exposure& exposure) {
    const std::string jpeg = EncodeJpeg(*exposure.image);
    constexpr std::size_t kStartSize = 2;
    return jpeg.substr(0, kStartSize) + MakeExifSegment(exposure.data) + jpeg.substr(kStartSize);
}

}  // namespace StandIn
