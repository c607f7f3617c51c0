#include "host/images/exif.h"

#include "host/images/header_bytes.h"
#include "host/images/jpeg/jpeg_segments.h"
#include "host/images/png_chunks.h"
#include "host/images/png_image_data.h"
#include "host/images/tiff_field.h"
#include "host/system/text.h"

#include <cmath>
#include <optional>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kExifStart = "Exif\0\0"sv;

using Type = TiffType;
using Tag = TiffTag;

/// One entry of a TIFF directory, read for its numbers and text.
class Field {
public:
    static constexpr std::uint64_t kSize = TiffField::kSize;

    Field(const HeaderBytes& tiff, std::uint64_t offset) : fTiff(tiff), fField(tiff, offset) {}

    Tag GetTag() const { return fField.GetTag(); }

    /// The first of its numbers, or 0.
    double GetNumber() const {
        if (fField.GetCount() == 0) return 0;
        switch (fField.GetType()) {
            case Type::Short: return fTiff.GetNumber<std::uint16_t>(fField.Locate(sizeof(std::uint16_t)));
            case Type::Long:
            case Type::Directory: return fTiff.GetNumber<std::uint32_t>(fField.Locate(sizeof(std::uint32_t)));
            case Type::Rational: return GetRational<std::uint32_t>(fField.Locate(2 * sizeof(std::uint32_t)));
            default: return 0;
        }
    }

    /// As GetNumber(), and a signed rational too, in which some files give their times.
    double GetSignedNumber() const {
        if (fField.GetCount() != 0 && fField.GetType() == Type::SignedRational)
            return GetRational<std::int32_t>(fField.Locate(2 * sizeof(std::uint32_t)));
        return GetNumber();
    }

    /// Without the blanks that cameras pad with.
    std::string GetText() const {
        if (fField.GetType() != Type::Text) return {};
        const std::string bytes = fTiff.GetWhole(fField.Locate(sizeof(char)), fField.GetCount());
        std::string_view padded = bytes;
        const std::string_view text = TakeUntil(padded, '\0');
        return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
    }

private:
    template <class Number>
    double GetRational(std::uint64_t offset) const {
        const double denominator = static_cast<Number>(fTiff.GetNumber<std::uint32_t>(offset + sizeof(std::uint32_t)));
        return denominator != 0 ? static_cast<Number>(fTiff.GetNumber<std::uint32_t>(offset)) / denominator : 0;
    }

    const HeaderBytes& fTiff;
    TiffField fField;
};

void ReadTime(double seconds, ExposureData& data) {
    if (seconds > 0) {
        data.seconds = seconds;
    } else {
        data.senselessSeconds = seconds;
    }
}

/// Cameras state a time in stops, as the exposure value of the shutter, beside the time itself or alone.
std::optional<double> ConvertShutterSpeed(double value) {
    // Beyond this the value is no shutter's, and the time would not be a finite number.
    constexpr double kMaxStops = 64;
    if (!(std::abs(value) <= kMaxStops)) return std::nullopt;
    return std::exp2(-value);
}

/// What one file's directories tell, before the time in stops is weighed against the time itself.
struct DirectoryData {
    ExposureData exposure;
    std::optional<double> shutterSeconds;
};

/// Answers the offset of the EXIF directory that this one points to, or 0.
std::size_t ReadDirectory(const HeaderBytes& tiff, std::size_t offset, DirectoryData& found) {
    ExposureData& data = found.exposure;
    std::size_t exifOffset = 0;
    const std::size_t count = tiff.GetNumber<std::uint16_t>(offset);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = offset + sizeof(std::uint16_t) + i * Field::kSize;
        if (!tiff.Holds(place + Field::kSize - 1)) break;

        const Field field{tiff, place};
        switch (field.GetTag()) {
            case Tag::Model: data.camera = field.GetText(); break;
            case Tag::ExposureTime: ReadTime(field.GetSignedNumber(), data); break;
            case Tag::FNumber: data.fNumber = field.GetNumber(); break;
            case Tag::Iso: data.iso = field.GetNumber(); break;
            case Tag::ExifDirectory: exifOffset = static_cast<std::size_t>(field.GetNumber()); break;
            case Tag::ShutterSpeedValue: found.shutterSeconds = ConvertShutterSpeed(field.GetSignedNumber()); break;
            default: break;
        }
    }
    return exifOffset;
}

ExposureData ReadTiff(std::string_view file) {
    const bool isBigEndian = file.starts_with(kBigEndianTiffStart);
    if (!isBigEndian && !file.starts_with(kLittleEndianTiffStart)) return {};

    const HeaderBytes tiff{file, isBigEndian ? HeaderBytes::Order::BigEndian : HeaderBytes::Order::LittleEndian};
    DirectoryData found;
    const std::size_t exifOffset =
        ReadDirectory(tiff, tiff.GetNumber<std::uint32_t>(kBigEndianTiffStart.size()), found);
    if (exifOffset != 0) ReadDirectory(tiff, exifOffset, found);
    ExposureData& data = found.exposure;
    if (data.seconds == 0 && !data.senselessSeconds && found.shutterSeconds) data.seconds = *found.shutterSeconds;
    return data;
}

/// The TIFF structure in a JPEG file's EXIF segment, or nothing.
std::string_view FindJpegExif(std::string_view file) {
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    JpegSegments segments{bytes};
    while (const std::optional<JpegSegment> segment = segments.Next()) {
        const std::string_view data =
            file.substr(static_cast<std::size_t>(segment->dataOffset), static_cast<std::size_t>(segment->dataSize));
        if (segment->marker == JpegMarker::kApplication1 && data.starts_with(kExifStart))
            return data.substr(kExifStart.size());
    }
    return {};
}

/// The TIFF structure in a PNG file's EXIF chunk, or nothing.
std::string_view FindPngExif(std::string_view file) {
    constexpr auto kExifType = "eXIf"sv;
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    PngChunks chunks{bytes};
    while (const std::optional<PngChunk> chunk = chunks.Next()) {
        if (chunk->type == kExifType) {
            return file.substr(static_cast<std::size_t>(chunk->dataOffset), static_cast<std::size_t>(chunk->dataSize));
        }
    }
    return {};
}

}  // namespace

ExposureData ReadExif(std::string_view file) {
    if (file.starts_with(kJpegStart)) return ReadTiff(FindJpegExif(file));
    if (file.starts_with(kPngStart)) return ReadTiff(FindPngExif(file));
    return ReadTiff(file);
}

}  // namespace StandIn
