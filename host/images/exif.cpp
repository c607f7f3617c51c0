#include "host/images/exif.h"

#include "host/system/text.h"

#include <climits>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kJpegStart = "\xFF\xD8"sv;
constexpr auto kExifStart = "Exif\0\0"sv;

enum class ByteOrder { LittleEndian, BigEndian };
enum class Type { Text = 2, Short = 3, Long = 4, Rational = 5, SignedRational = 10, Directory = 13 };
enum class Tag { Model = 0x0110, ExposureTime = 0x829A, FNumber = 0x829D, ExifDirectory = 0x8769, Iso = 0x8827 };

/// Untrusted bytes. A number that is not wholly within them reads as 0.
class Bytes {
public:
    Bytes(std::string_view bytes, ByteOrder order) : fBytes(bytes), fOrder(order) {}

    /// Empty unless the whole range is there.
    std::string_view GetRange(std::size_t offset, std::size_t size) const {
        return offset <= fBytes.size() && size <= fBytes.size() - offset ? fBytes.substr(offset, size) : ""sv;
    }

    template <class Number>
    Number Get(std::size_t offset) const {
        const std::string_view range = GetRange(offset, sizeof(Number));
        Number number = 0;
        for (std::size_t i = 0; i < range.size(); ++i) {
            const char byte = range[fOrder == ByteOrder::BigEndian ? i : range.size() - 1 - i];
            number = static_cast<Number>(number << CHAR_BIT | static_cast<unsigned char>(byte));
        }
        return number;
    }

private:
    std::string_view fBytes;
    ByteOrder fOrder;
};

/// One entry of a TIFF directory.
class Field {
public:
    static constexpr std::size_t kSize = 12;

    Field(const Bytes& tiff, std::size_t offset) : fTiff(tiff), fOffset(offset) {}

    Tag GetTag() const { return Tag{fTiff.Get<std::uint16_t>(fOffset)}; }

    /// The first of its numbers, or 0.
    double GetNumber() const {
        if (GetCount() == 0) return 0;
        switch (GetType()) {
            case Type::Short: return fTiff.Get<std::uint16_t>(Locate(sizeof(std::uint16_t)));
            case Type::Long:
            case Type::Directory: return fTiff.Get<std::uint32_t>(Locate(sizeof(std::uint32_t)));
            case Type::Rational: return GetRational<std::uint32_t>(Locate(2 * sizeof(std::uint32_t)));
            default: return 0;
        }
    }

    /// As GetNumber(), and a signed rational too, in which some files give their times.
    double GetSignedNumber() const {
        if (GetCount() != 0 && GetType() == Type::SignedRational)
            return GetRational<std::int32_t>(Locate(2 * sizeof(std::uint32_t)));
        return GetNumber();
    }

    /// Without the blanks that cameras pad with.
    std::string GetText() const {
        if (GetType() != Type::Text) return {};
        std::string_view padded = fTiff.GetRange(Locate(sizeof(char)), GetCount());
        const std::string_view text = TakeUntil(padded, '\0');
        return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
    }

private:
    static constexpr std::size_t kTypeOffset = 2;
    static constexpr std::size_t kCountOffset = 4;
    static constexpr std::size_t kValueOffset = 8;

    Type GetType() const { return Type{fTiff.Get<std::uint16_t>(fOffset + kTypeOffset)}; }
    std::size_t GetCount() const { return fTiff.Get<std::uint32_t>(fOffset + kCountOffset); }

    /// Values that fit stand in the entry itself; otherwise it holds their offset.
    std::size_t Locate(std::size_t valueSize) const {
        const std::size_t place = fOffset + kValueOffset;
        return GetCount() * valueSize <= kSize - kValueOffset ? place : fTiff.Get<std::uint32_t>(place);
    }

    template <class Number>
    double GetRational(std::size_t offset) const {
        const double denominator = static_cast<Number>(fTiff.Get<std::uint32_t>(offset + sizeof(std::uint32_t)));
        return denominator != 0 ? static_cast<Number>(fTiff.Get<std::uint32_t>(offset)) / denominator : 0;
    }

    const Bytes& fTiff;
    std::size_t fOffset;
};

void ReadTime(double seconds, ExposureData& data) {
    if (seconds > 0) {
        data.seconds = seconds;
    } else {
        data.senselessSeconds = seconds;
    }
}

/// Answers the offset of the EXIF directory that this one points to, or 0.
std::size_t ReadDirectory(const Bytes& tiff, std::size_t offset, ExposureData& data) {
    std::size_t exifOffset = 0;
    const std::size_t count = tiff.Get<std::uint16_t>(offset);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = offset + sizeof(std::uint16_t) + i * Field::kSize;
        if (tiff.GetRange(place, Field::kSize).empty()) break;

        const Field field{tiff, place};
        switch (field.GetTag()) {
            case Tag::Model: data.camera = field.GetText(); break;
            case Tag::ExposureTime: ReadTime(field.GetSignedNumber(), data); break;
            case Tag::FNumber: data.fNumber = field.GetNumber(); break;
            case Tag::Iso: data.iso = field.GetNumber(); break;
            case Tag::ExifDirectory: exifOffset = static_cast<std::size_t>(field.GetNumber()); break;
        }
    }
    return exifOffset;
}

ExposureData ReadTiff(std::string_view file) {
    const bool isBigEndian = file.starts_with(kBigEndianTiffStart);
    if (!isBigEndian && !file.starts_with(kLittleEndianTiffStart)) return {};

    const Bytes tiff{file, isBigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian};
    ExposureData data;
    const std::size_t exifOffset = ReadDirectory(tiff, tiff.Get<std::uint32_t>(kBigEndianTiffStart.size()), data);
    if (exifOffset != 0) ReadDirectory(tiff, exifOffset, data);
    return data;
}

/// The TIFF structure in a JPEG file's EXIF segment, or nothing.
std::string_view FindExifSegment(std::string_view file) {
    constexpr std::uint8_t kMarkerPrefix = 0xFF;
    constexpr std::uint8_t kExifMarker = 0xE1;
    constexpr std::uint8_t kScanMarker = 0xDA;
    constexpr std::size_t kMarkerSize = 2;
    constexpr std::size_t kLengthSize = 2;

    const Bytes jpeg{file, ByteOrder::BigEndian};
    for (std::size_t offset = kJpegStart.size(); jpeg.Get<std::uint8_t>(offset) == kMarkerPrefix;) {
        const auto marker = jpeg.Get<std::uint8_t>(offset + 1);
        if (marker == kMarkerPrefix) {
            ++offset;  // A fill byte.
            continue;
        }
        const std::size_t length = jpeg.Get<std::uint16_t>(offset + kMarkerSize);
        if (marker == kScanMarker || length < kLengthSize) break;

        const std::string_view segment = jpeg.GetRange(offset + kMarkerSize + kLengthSize, length - kLengthSize);
        if (marker == kExifMarker && segment.starts_with(kExifStart)) return segment.substr(kExifStart.size());
        offset += kMarkerSize + length;
    }
    return {};
}

}  // namespace

ExposureData ReadExif(std::string_view file) {
    return ReadTiff(file.starts_with(kJpegStart) ? FindExifSegment(file) : file);
}

}  // namespace StandIn
