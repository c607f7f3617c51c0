/*
 * Turns a PNG stream into a pixmap. Decode checks the signature, builds the decoder from the
 * header chunk, and lets ReadChunks gather the colour information and compressed bytes up to the
 * end chunk. MakePixmap then inflates those bytes and works through the passes, undoing each row's
 * filter before its pixels are stored.
 */
#include "imaging/png/png_decoder.h"

#include "core/base/scope_exit.h"
#include "core/errors/exception.h"
#include "imaging/png/png_filters.h"

#include <zlib.h>
#include <array>

namespace Orvix {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::size_t kChecksumBytes = 4;
constexpr int kSupportedDepth = 8;
constexpr int kRowAlignment = 4;

struct Chunk {
    FourCharCode type;
    CMemoryContainer data;
};

void ReadSignature(CContainer& file) {
    std::array<std::uint8_t, kSignature.size()> signature;
    file.Read(std::as_writable_bytes(std::span{signature}));
    if (signature != kSignature) {
        throw CError(
            "$$$/Orvix/PNGDecoder/Error/InvalidSig=This is not valid PNG data. It does not begin with a proper signature.");
    }
}

Chunk ReadChunk(CContainer& file) {
    const auto length = file.ReadValue<std::uint32_t>();
    // The braces guarantee evaluation from left to right, so the type is read before the data that
    // follows it in the file.
    Chunk chunk{file.ReadValue<FourCharCode>(), file.ReadIntoContainer(length)};
    file.SkipRead(kChecksumBytes);
    return chunk;
}

}  // namespace

std::unique_ptr<CMemoryPixmap> CPNGDecoder::Decode(CContainer& file) {
    // The caller's byte order comes back even when decoding throws.
    const ScopeExit restoreOrder{[&file, order = file.GetByteOrder()] { file.SetByteOrder(order); }};
    file.SetByteOrder(ByteOrder::BigEndian);

    ReadSignature(file);
    Chunk header = ReadChunk(file);
    CPNGDecoder decoder{CPNGFormat{header.type, header.data}};
    // All chunks are read before the pixmap is made, because transparency decides its plane count.
    decoder.ReadChunks(file);
    return decoder.MakePixmap();
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::DecodeFromStart(CContainer& file) {
    file.SetPosition(0);
    return Decode(file);
}

void CPNGDecoder::ReadChunks(CContainer& file) {
    for (;;) {
        Chunk chunk = ReadChunk(file);
        switch (chunk.type) {
            case 'PLTE': fColors.ReadPalette(chunk.data); break;
            case 'tRNS': fColors.ReadTransparency(chunk.data); break;
            // The image data is one zlib stream that may be split over several chunks, so the
            // pieces are joined in file order before inflating.
            case 'IDAT': fCompressed.InsertBytes(fCompressed.GetSize(), chunk.data.GetBytes()); break;
            case 'IEND': return;
        }
    }
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::MakePixmap() {
    if (fFormat.GetBitDepth() != kSupportedDepth) {
        throw CError("$$$/Orvix/PNGDecoder/Error/InvalidDepth=The PNG pixel depth is not supported.");
    }
    // An unknown colour type has no channels, and this is where it becomes a null result.
    if (fFormat.GetChannelCount() == 0) return nullptr;

    CMemoryBlock inflated = Inflate();
    auto pixmap =
        std::make_unique<CMemoryPixmap>(kSupportedDepth, fFormat.GetSize(), fColors.GetPlaneCount(), kRowAlignment);
    for (const PNGPass& pass : fFormat.GetPasses()) {
        DecodePass(pass, inflated.As<std::uint8_t>(), *pixmap);
    }
    return pixmap;
}

CMemoryBlock CPNGDecoder::Inflate() {
    // Bytes that uncompress does not fill stay 0. A row of them has filter type 0, which is none,
    // and so decodes to zero samples.
    CMemoryBlock inflated{fFormat.GetInflatedBytes(), std::byte{0}};
    // On entry this is the room available; uncompress overwrites it with the size produced.
    auto inflatedSize = static_cast<uLongf>(inflated.GetSize());
    ::uncompress(inflated.As<Bytef>().data(), &inflatedSize, fCompressed.As<Bytef>().data(),
                 static_cast<uLong>(fCompressed.GetSize()));
    fCompressed.Free();
    return inflated;
}

void CPNGDecoder::DecodePass(const PNGPass& pass, std::span<std::uint8_t> inflated, CMemoryPixmap& pixmap) const {
    // Starts empty for each pass, since filters never refer to rows of another pass.
    std::span<const std::uint8_t> above;
    for (int y = 0; y < pass.size.y; ++y) {
        const std::span<std::uint8_t> row = pass.GetRow(inflated, y);
        // The first byte of a row is its filter type, not a sample.
        const std::span<std::uint8_t> samples = row.subspan(1);
        // The channel count serves as bytes per pixel because MakePixmap admits only 8-bit
        // samples.
        UndoRowFilter(row.front(), samples, above, fFormat.GetChannelCount());
        StoreRow(pass, y, samples, pixmap);
        // The filter was undone in place, so the next row sees decoded samples here, as its
        // prediction requires.
        above = samples;
    }
}

void CPNGDecoder::StoreRow(const PNGPass& pass, int passRow, std::span<const std::uint8_t> samples,
                           CMemoryPixmap& pixmap) const {
    const std::size_t channelCount = fFormat.GetChannelCount();
    // A pass that starts at (4, 0) with steps of 8 puts its column 1 of row 1 at x = 4 + 8 = 12, y
    // = 0 + 8 = 8.
    const int y = pass.start.y + passRow * pass.step.y;
    for (int column = 0; column < pass.size.x; ++column) {
        const CPNGColors::Color color = fColors.GetColor(samples.subspan(column * channelCount, channelCount));
        for (int plane = 0; plane < pixmap.GetPlaneCount(); ++plane) {
            pixmap.GetRow<std::uint8_t>(plane, y)[pass.start.x + column * pass.step.x] = color[plane];
        }
    }
}

}  // namespace Orvix
