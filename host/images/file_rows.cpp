#include "host/images/file_rows.h"

#include <climits>

namespace StandIn {

std::size_t GetFileRowSize(const ImageFormat& format) {
    return static_cast<std::size_t>(format.width) * format.GetChannelCount() *
           (static_cast<int>(format.depth) / CHAR_BIT);
}

void GetFileRow(const Picture& picture, int y, ByteOrder order, std::span<std::uint8_t> bytes) {
    const std::size_t count = picture.GetRowSampleCount();
    picture.VisitSamples([&]<class Sample>(std::span<const Sample> samples) {
        const Sample* const row = samples.data() + static_cast<std::size_t>(y) * count;
        if constexpr (sizeof(Sample) == 1) {
            std::copy_n(row, count, bytes.data());
        } else {
            constexpr std::uint32_t kFrom = GetWhiteLevel(Depth::Bits16);
            constexpr std::uint32_t kTo = UINT16_MAX;
            const std::size_t high = order == ByteOrder::BigEndian ? 0 : 1;
            for (std::size_t i = 0; i < count; ++i) {
                // RescaleLevel, written out so that the loop runs on vectors.
                const std::uint32_t level = row[i];
                const std::uint32_t scaled = level < kFrom ? (level * kTo + kFrom / 2) / kFrom : kTo;
                bytes[2 * i + high] = static_cast<std::uint8_t>(scaled >> CHAR_BIT);
                bytes[2 * i + 1 - high] = static_cast<std::uint8_t>(scaled);
            }
        }
    });
}

}  // namespace StandIn
