#include "host/images/jpeg/jpeg_segments.h"

namespace StandIn {
namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
/// A prefix and 0 stand for a data byte, which has no place in the headers.
constexpr std::uint8_t kStuffedByte = 0x00;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint64_t kLengthSize = 2;
/// How far a search for the next marker reads at a time.
constexpr std::size_t kSearchStep = 4096;

bool HasNoLength(std::uint8_t marker) {
    return marker == kStuffedByte || marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

}  // namespace

bool JpegMarker::IsFrame(std::uint8_t marker) {
    constexpr std::uint8_t kFirst = 0xC0, kLast = 0xCF, kHuffmanTables = 0xC4, kExtension = 0xC8,
                           kArithmeticConditioning = 0xCC;
    return marker >= kFirst && marker <= kLast && marker != kHuffmanTables && marker != kExtension &&
           marker != kArithmeticConditioning;
}

std::optional<std::uint64_t> JpegSegments::FindPrefix(std::uint64_t offset) const {
    for (;;) {
        const std::string block = fBytes.Get(offset, kSearchStep);
        const std::size_t found = block.find(static_cast<char>(kMarkerPrefix));
        if (found != std::string::npos) return offset + found;
        if (block.size() < kSearchStep) return std::nullopt;
        offset += block.size();
    }
}

std::optional<JpegSegment> JpegSegments::Next() {
    while (!fIsDone) {
        const std::optional<std::uint64_t> prefix = FindPrefix(fOffset);
        if (!prefix) break;
        std::uint64_t at = *prefix;
        // A marker may follow any number of fill bytes.
        while (fBytes.GetNumber<std::uint8_t>(at) == kMarkerPrefix)
            ++at;
        if (!fBytes.Holds(at)) break;
        const auto marker = fBytes.GetNumber<std::uint8_t>(at);
        fOffset = at + 1;
        if (HasNoLength(marker)) continue;
        if (marker == JpegMarker::kEndOfImage || marker == JpegMarker::kStartOfImage) break;

        const auto length = fBytes.GetNumber<std::uint16_t>(fOffset);
        // The length counts itself, and the file must hold all that it claims.
        if (length < kLengthSize || !fBytes.Holds(fOffset + length - 1)) break;
        const JpegSegment segment{marker, fOffset + kLengthSize, length - kLengthSize};
        fOffset = segment.GetEnd();
        fIsDone = marker == JpegMarker::kStartOfScan;
        return segment;
    }
    fIsDone = true;
    return std::nullopt;
}

}  // namespace StandIn
