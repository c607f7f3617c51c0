/*
 * Writes a picture as an uncompressed little-endian TIFF: header, directory, then the pixels in
 * strips. The place of each strip is computed before any pixel is converted, so the sink receives
 * the file from start to end and never has to go back. The pixels are then made in pieces of
 * several strips and passed on in order, which the offsets already written rely on.
 */
#include "host/images/tiff_writer.h"

#include "host/images/file_rows.h"
#include "host/images/tiff_directory.h"
#include "host/images/tiff_tag.h"
#include "host/system/failure.h"
#include "host/system/ordered_pieces.h"

#include <algorithm>
#include <vector>

namespace StandIn {
namespace {

/// Rows are stored in strips of about this many bytes, which readers can take one at a time.
constexpr std::size_t kStripBytes = std::size_t{1} << 18;
/// Strips are converted in pieces of this many, side by side.
constexpr std::size_t kStripsPerPiece = 4;
constexpr std::uint32_t kPixelsPerInch = 72;

using Tag = TiffTag;
using Type = TiffDirectory::Type;
constexpr std::uint32_t kUncompressed = 1;
constexpr std::uint32_t kBlackIsZero = 1;
constexpr std::uint32_t kRgb = 2;
constexpr std::uint32_t kChunky = 1;
constexpr std::uint32_t kInches = 2;

}  // namespace

void WriteTiff(const PictureRows& rows, const ByteSink& sink, const ProgressSink& progress) {
    const ImageFormat& format = rows.format;
    const std::size_t rowSize = GetFileRowSize(format);
    const auto bits = static_cast<std::uint32_t>(format.depth);
    const auto channelCount = static_cast<std::size_t>(format.GetChannelCount());
    // At least one row, even if a row is larger than a strip should be, and at most the whole
    // picture. With rows of 36000 bytes, 262144 / 36000 gives 7 rows per strip, and a height of
    // 4000 gives 4006 / 7 = 572 strips.
    const std::size_t rowsPerStrip = std::clamp<std::size_t>(kStripBytes / rowSize, 1, format.height);
    const std::size_t stripCount = (format.height + rowsPerStrip - 1) / rowsPerStrip;

    TiffDirectory directory;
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
    // Zeros hold the place of both tables, so that GetSize already counts them. The real tables
    // must have the same number of entries, or the pixels would not begin at `pixelStart`.
    directory.Set(Tag::StripOffsets, Type::Long, sizes);
    directory.Set(Tag::StripByteCounts, Type::Long, sizes);
    const std::size_t pixelStart = kTiffHeaderSize + directory.GetSize();
    // Offsets in the file have 32 bits. This check comes before anything is written, and it is
    // what lets the conversions below keep their values.
    if (pixelStart + static_cast<std::uint64_t>(rowSize) * format.height > UINT32_MAX)
        throw Failure{"the picture is too large for a TIFF file; write a PNG or a .pfm"};
    std::vector<std::uint32_t> offsets(stripCount);
    for (std::size_t strip = 0; strip < stripCount; ++strip) {
        // The last strip holds what is left: in the example above, 4000 - 571 * 7 = 3 rows.
        const std::size_t rows = std::min(rowsPerStrip, static_cast<std::size_t>(format.height) - strip * rowsPerStrip);
        offsets[strip] = static_cast<std::uint32_t>(pixelStart + strip * rowsPerStrip * rowSize);
        sizes[strip] = static_cast<std::uint32_t>(rows * rowSize);
    }
    directory.Set(Tag::StripOffsets, Type::Long, std::move(offsets));
    directory.Set(Tag::StripByteCounts, Type::Long, std::move(sizes));
    // The directory is made for the place right after the header, where the header says it is.
    // Together they fill exactly the bytes before `pixelStart`.
    sink(MakeTiffHeader() + directory.Make(kTiffHeaderSize));

    const std::size_t pieceCount = (stripCount + kStripsPerPiece - 1) / kStripsPerPiece;
    // Pieces consist of whole strips, so joining them gives the layout of the offsets: 572 strips
    // make 143 pieces of 28 rows, the last one shorter.
    const std::size_t rowsPerPiece = rowsPerStrip * kStripsPerPiece;
    MakePiecesInOrder(
        pieceCount,
        [&](std::size_t piece) {
            // Depends only on the piece's number and writes only to its own buffer, so pieces do
            // not wait for each other's results.
            const std::size_t first = piece * rowsPerPiece;
            const std::size_t last = std::min<std::size_t>(first + rowsPerPiece, format.height);
            std::string bytes((last - first) * rowSize, '\0');
            FileRowReader{rows, ByteOrder::LittleEndian}.Read(
                static_cast<int>(first), static_cast<int>(last),
                {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
            return bytes;
        },
        [&](std::size_t piece, std::string&& bytes) {
            // Strips have no gaps or markers between them, so a piece out of turn would put its
            // rows where the tables promise others.
            sink(bytes);
            // Counts pieces handed to the sink, so the last call reports exactly 1.
            if (progress) progress(static_cast<double>(piece + 1) / static_cast<double>(pieceCount));
        });
}

}  // namespace StandIn
