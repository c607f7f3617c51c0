#include "bench/camera_files.h"

#include "bench/jpeg/jpeg_writer.h"
#include "host/images/tiff_directory.h"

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
constexpr std::uint32_t kDenominator = 100000;
/// A camera's finest setting.
constexpr int kCameraQuality = 95;

std::vector<std::uint32_t> Rational(double value) {
    return {static_cast<std::uint32_t>(std::lround(value * kDenominator)), kDenominator};
}

/// The body of the APP1 segment: the model in the first directory, and the exposure in the Exif directory after it.
std::string MakeExifBody(const ExposureData& data) {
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
    return "Exif\0\0"s + MakeTiffHeader() + first.Make(kTiffHeaderSize) + exif.Make(exifOffset);
}

}  // namespace

std::string MakeCameraJpeg(const Exposure& exposure) {
    const std::string exif = MakeExifBody(exposure.data);
    return WriteJpeg(*exposure.image, {.quality = kCameraQuality, .exif = exif});
}

}  // namespace StandIn
