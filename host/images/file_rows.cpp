/*
 * Turns a picture's rows into the bytes that a file stores. 8-bit rows are filled straight into
 * the caller's buffer, while 16-bit rows go one at a time through the reader's own sample row, to
 * be rescaled and split into bytes. Each 16-bit read overwrites that row, so two threads must not
 * share a reader.
 */
#include "host/images/file_rows.h"

#include <climits>

namespace StandIn {
namespace {

void StoreRow(std::span<const std::uint16_t> row, ByteOrder order, std::uint8_t* bytes) {
    constexpr std::uint32_t kFrom = GetWhiteLevel(Depth::Bits16);
    constexpr std::uint32_t kTo = UINT16_MAX;
    const std::size_t high = order == ByteOrder::BigEndian ? 0 : 1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // RescaleLevel, written out so that the loop runs on vectors.
        const std::uint32_t level = row[i];
        // Rounds to the nearest level: 16384 becomes (16384 * 65535 + 16384) / 32768 = 32768.
        // Levels from white upwards become 65535 without the product, which therefore stays within
        // 32 bits.
        const std::uint32_t scaled = level < kFrom ? (level * kTo + kFrom / 2) / kFrom : kTo;
        bytes[2 * i + high] = static_cast<std::uint8_t>(scaled >> CHAR_BIT);
        bytes[2 * i + 1 - high] = static_cast<std::uint8_t>(scaled);
    }
}

}  // namespace

std::size_t GetFileRowSize(const ImageFormat& format) {
    return static_cast<std::size_t>(format.width) * format.GetChannelCount() *
           (static_cast<int>(format.depth) / CHAR_BIT);
}

FileRowReader::FileRowReader(const PictureRows& rows, ByteOrder order) : fRows(rows), fOrder(order) {
    if (rows.format.depth == Depth::Bits16)
        fSamples.resize(static_cast<std::size_t>(rows.format.width) * rows.format.GetChannelCount());
}

void FileRowReader::Read(int first, int last, std::span<std::uint8_t> bytes) {
    const std::size_t rowSize = GetFileRowSize(fRows.format);
    if (fRows.format.depth == Depth::Bits8) {
        // The file's bytes are the samples.
        fRows.fill(first, last, bytes.first(static_cast<std::size_t>(last - first) * rowSize));
        return;
    }
    for (int y = first; y < last; ++y) {
        fRows.fill(y, y + 1, std::span{fSamples});
        StoreRow(fSamples, fOrder, bytes.data() + static_cast<std::size_t>(y - first) * rowSize);
    }
}

}  // namespace StandIn
