#include "bench/camera_files.h"

#include "host/images/system_encoder.h"
#include "host/images/tiff_directory.h"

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
using Type = TiffDirectory::Type;
constexpr std::uint8_t kExifMarker = 0xE1;
constexpr std::uint32_t kDenominator = 100000;

std::vector<std::uint32_t> Rational(double value) {
    return {static_cast<std::uint32_t>(std::lround(value * kDenominator)), kDenominator};
}

/// The APP1 segment: the model in the first directory, and the exposure in the Exif directory after it.
std::string MakeExifSegment(const ExposureData& data) {
    TiffDirectory first;
    first.SetText(Tag::Model, data.camera);
    // The offset changes only the value of a field, not the size of the directory.
    first.Set(Tag::ExifDirectory, Type::Long, 0);
    const std::size_t exifOffset = kTiffHeaderSize + first.GetSize();
    first.Set(Tag::ExifDirectory, Type::Long, static_cast<std::uint32_t>(exifOffset));
    TiffDirectory exif;
    exif.Set(Tag::ExposureTime, Type::Rational, Rational(data.seconds));
    exif.Set(Tag::FNumber, Type::Rational, Rational(data.fNumber));
    exif.Set(Tag::Iso, Type::Short, static_cast<std::uint32_t>(data.iso));
    const std::string body = "Exif\0\0"s + MakeTiffHeader() + first.Make(kTiffHeaderSize) + exif.Make(exifOffset);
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
