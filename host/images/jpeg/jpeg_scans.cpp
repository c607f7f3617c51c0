#include "host/images/jpeg/jpeg_scans.h"

#include "host/images/jpeg/jpeg_segments.h"

#include <algorithm>
#include <cstdint>

namespace StandIn {
namespace {

/// The frames of one scan per component at most: sequential with Huffman or arithmetic codes, and lossless.
constexpr std::uint8_t kSequentialFrames[] = {0xC0, 0xC1, 0xC3, 0xC9, 0xCB};
/// In a frame header, after the precision, the height and the width.
constexpr std::uint64_t kFrameComponentsAt = 5;

}  // namespace

std::optional<std::size_t> FindSeveralScans(std::string_view file) {
    if (!file.starts_with(kJpegStart)) return std::nullopt;
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    JpegSegments segments{bytes};
    bool isSequential = true;
    int frameComponents = 0;
    bool hasFrame = false;
    while (const std::optional<JpegSegment> segment = segments.Next()) {
        if (JpegMarker::IsFrame(segment->marker)) {
            if (segment->dataSize <= kFrameComponentsAt) return std::nullopt;
            isSequential = std::ranges::find(kSequentialFrames, segment->marker) != std::end(kSequentialFrames);
            frameComponents = bytes.GetNumber<std::uint8_t>(segment->dataOffset + kFrameComponentsAt);
            hasFrame = true;
        } else if (segment->marker == JpegMarker::kStartOfScan) {
            if (segment->dataSize == 0 || !hasFrame) return std::nullopt;
            if (isSequential && bytes.GetNumber<std::uint8_t>(segment->dataOffset) >= frameComponents) {
                return std::nullopt;
            }
            return static_cast<std::size_t>(segment->GetEnd());
        }
    }
    return std::nullopt;
}

}  // namespace StandIn
