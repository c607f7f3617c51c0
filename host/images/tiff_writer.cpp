#include "host/images/tiff_writer.h"

#include "host/images/file_rows.h"
#include "host/system/failure.h"
#include "host/system/ordered_pieces.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

namespace StandIn {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

/// Rows are stored in strips of about this many bytes, which readers can take one at a time.
constexpr std::size_t kStripBytes = std::size_t{1} << 18;
/// Strips are converted in pieces of this many, side by side.
constexpr std::size_t kStripsPerPiece = 4;
constexpr std::uint32_t kPixelsPerInch = 72;

enum class Tag : std::uint16_t {
    Width = 256,
    Height = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
};
enum class Type : std::uint16_t { Short = 3, Long = 4, Rational = 5 };
constexpr std::uint32_t kUncompressed = 1;
constexpr std::uint32_t kBlackIsZero = 1;
constexpr std::uint32_t kRgb = 2;
constexpr std::uint32_t kChunky = 1;
constexpr std::uint32_t kInches = 2;
constexpr std::size_t kFieldSize = 12;

void AppendNumber(std::string& bytes, std::uint32_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>((number >> (CHAR_BIT * i)) & 0xFF);
}

/// The header and the directory of fields, which readers want in the order of their tags, with the values that do
/// not fit in a field after it.
class Directory {
public:
    /// Sets a field, or replaces the values of one that is set. A rational is two values.
    void Set(Tag tag, Type type, std::vector<std::uint32_t> values) {
        const auto field = std::ranges::find(fFields, tag, &Field::tag);
        if (field != fFields.end()) {
            *field = {tag, type, std::move(values)};
        } else {
            fFields.push_back({tag, type, std::move(values)});
        }
    }
    void Set(Tag tag, Type type, std::uint32_t value) { Set(tag, type, std::vector{value}); }

    /// Where the pixels begin.
    std::size_t GetSize() const {
        std::size_t size = kDirectoryOffset + 2 + fFields.size() * kFieldSize + 4;
        for (const Field& field : fFields)
            size += field.GetDataSize() > 4 ? field.GetDataSize() : 0;
        return size;
    }

    std::string Finish() {
        std::ranges::sort(fFields, {}, &Field::tag);
        std::string bytes{"II*\0"sv};
        AppendNumber(bytes, kDirectoryOffset, 4);
        AppendNumber(bytes, static_cast<std::uint32_t>(fFields.size()), 2);
        std::size_t extraOffset = kDirectoryOffset + 2 + fFields.size() * kFieldSize + 4;
        std::string extra;
        for (const Field& field : fFields) {
            AppendNumber(bytes, static_cast<std::uint32_t>(field.tag), 2);
            AppendNumber(bytes, static_cast<std::uint32_t>(field.type), 2);
            const std::size_t count = field.type == Type::Rational ? field.values.size() / 2 : field.values.size();
            AppendNumber(bytes, static_cast<std::uint32_t>(count), 4);
            std::string data;
            for (const std::uint32_t value : field.values)
                AppendNumber(data, value, field.type == Type::Short ? 2 : 4);
            if (data.size() <= 4) {
                data.resize(4, '\0');
                bytes += data;
            } else {
                AppendNumber(bytes, static_cast<std::uint32_t>(extraOffset + extra.size()), 4);
                extra += data;
            }
        }
        return bytes + "\0\0\0\0"s + extra;
    }

private:
    static constexpr std::uint32_t kDirectoryOffset = 8;

    struct Field {
        Tag tag;
        Type type;
        std::vector<std::uint32_t> values;

        std::size_t GetDataSize() const { return values.size() * (type == Type::Short ? 2 : 4); }
    };

    std::vector<Field> fFields;
};

}  // namespace

void WriteTiff(const PictureRows& rows, const ByteSink& sink, const ProgressSink& progress) {
    const ImageFormat& format = rows.format;
    const std::size_t rowSize = GetFileRowSize(format);
    const auto bits = static_cast<std::uint32_t>(format.depth);
    const auto channelCount = static_cast<std::size_t>(format.GetChannelCount());
    const std::size_t rowsPerStrip = std::clamp<std::size_t>(kStripBytes / rowSize, 1, format.height);
    const std::size_t stripCount = (format.height + rowsPerStrip - 1) / rowsPerStrip;

    Directory directory;
    directory.Set(Tag::Width, Type::Long, static_cast<std::uint32_t>(format.width));
    directory.Set(Tag::Height, Type::Long, static_cast<std::uint32_t>(format.height));
    directory.Set(Tag::BitsPerSample, Type::Short, std::vector<std::uint32_t>(channelCount, bits));
    directory.Set(Tag::Compression, Type::Short, kUncompressed);
    directory.Set(Tag::Photometric, Type::Short, format.colors == Colors::Gray ? kBlackIsZero : kRgb);
    directory.Set(Tag::XResolution, Type::Rational, {kPixelsPerInch, 1});
    directory.Set(Tag::YResolution, Type::Rational, {kPixelsPerInch, 1});
    directory.Set(Tag::SamplesPerPixel, Type::Short, static_cast<std::uint32_t>(channelCount));
    directory.Set(Tag::RowsPerStrip, Type::Long, static_cast<std::uint32_t>(rowsPerStrip));
    directory.Set(Tag::PlanarConfiguration, Type::Short, kChunky);
    directory.Set(Tag::ResolutionUnit, Type::Short, kInches);
    // The tables of strips take as much room before the pixels whatever they hold.
    std::vector<std::uint32_t> sizes(stripCount);
    directory.Set(Tag::StripOffsets, Type::Long, sizes);
    directory.Set(Tag::StripByteCounts, Type::Long, sizes);
    const std::size_t pixelStart = directory.GetSize();
    if (pixelStart + static_cast<std::uint64_t>(rowSize) * format.height > UINT32_MAX)
        throw Failure{"the picture is too large for a TIFF file; write a PNG or a .pfm"};
    std::vector<std::uint32_t> offsets(stripCount);
    for (std::size_t strip = 0; strip < stripCount; ++strip) {
        const std::size_t rows = std::min(rowsPerStrip, static_cast<std::size_t>(format.height) - strip * rowsPerStrip);
        offsets[strip] = static_cast<std::uint32_t>(pixelStart + strip * rowsPerStrip * rowSize);
        sizes[strip] = static_cast<std::uint32_t>(rows * rowSize);
    }
    directory.Set(Tag::StripOffsets, Type::Long, std::move(offsets));
    directory.Set(Tag::StripByteCounts, Type::Long, std::move(sizes));
    sink(directory.Finish());

    const std::size_t pieceCount = (stripCount + kStripsPerPiece - 1) / kStripsPerPiece;
    const std::size_t rowsPerPiece = rowsPerStrip * kStripsPerPiece;
    MakePiecesInOrder(
        pieceCount,
        [&](std::size_t piece) {
            const std::size_t first = piece * rowsPerPiece;
            const std::size_t last = std::min<std::size_t>(first + rowsPerPiece, format.height);
            std::string bytes((last - first) * rowSize, '\0');
            FileRowReader{rows, ByteOrder::LittleEndian}.Read(
                static_cast<int>(first), static_cast<int>(last),
                {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
            return bytes;
        },
        [&](std::size_t piece, std::string&& bytes) {
            sink(bytes);
            if (progress) progress(static_cast<double>(piece + 1) / static_cast<double>(pieceCount));
        });
}

}  // namespace StandIn
