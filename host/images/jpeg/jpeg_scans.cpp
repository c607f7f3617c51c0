#include "host/images/jpeg/jpeg_scans.h"

#include <climits>
#include <cstdint>

namespace StandIn {
namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
/// Markers of 0xC0 to 0xCF start a frame, but for these.
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kArithmeticExtension = 0xC8;
constexpr std::uint8_t kArithmeticConditioning = 0xCC;
constexpr std::uint8_t kFirstFrameMarker = 0xC0;
constexpr std::uint8_t kLastFrameMarker = 0xCF;
/// The frames of one scan per component at most: sequential with Huffman or arithmetic codes, and lossless.
constexpr std::uint8_t kSequentialFrames[] = {0xC0, 0xC1, 0xC3, 0xC9, 0xCB};
/// Markers without a length: the restarts, 0xD0 to 0xD7, and a temporary one.
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint8_t kTemporary = 0x01;

constexpr std::size_t kLengthSize = 2;
/// In a frame header, after the precision, the height and the width.
constexpr std::size_t kFrameComponentsAt = 5;

bool IsFrame(std::uint8_t marker) {
    return marker >= kFirstFrameMarker && marker <= kLastFrameMarker && marker != kHuffmanTables &&
           marker != kArithmeticExtension && marker != kArithmeticConditioning;
}

bool IsSequential(std::uint8_t marker) {
    for (const std::uint8_t sequential : kSequentialFrames) {
        if (marker == sequential) return true;
    }
    return false;
}

std::uint8_t GetByte(std::string_view file, std::size_t at) {
    return static_cast<std::uint8_t>(file[at]);
}

}  // namespace

std::optional<std::size_t> FindSeveralScans(std::string_view file) {
    if (file.size() < kLengthSize || GetByte(file, 0) != kMarkerStart || GetByte(file, 1) != kStartOfImage) {
        return std::nullopt;
    }
    bool isSequential = true;
    int frameComponents = 0;
    std::size_t at = kLengthSize;
    for (;;) {
        if (at >= file.size() || GetByte(file, at) != kMarkerStart) return std::nullopt;
        // A marker may follow any number of fill bytes.
        while (at < file.size() && GetByte(file, at) == kMarkerStart)
            ++at;
        if (at >= file.size()) return std::nullopt;
        const std::uint8_t marker = GetByte(file, at++);
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) continue;
        if (marker == kEndOfImage || at + kLengthSize > file.size()) return std::nullopt;

        const std::size_t length = static_cast<std::size_t>(GetByte(file, at)) << CHAR_BIT | GetByte(file, at + 1);
        if (length < kLengthSize || length > file.size() - at) return std::nullopt;
        const std::string_view segment = file.substr(at + kLengthSize, length - kLengthSize);
        if (IsFrame(marker)) {
            if (segment.size() <= kFrameComponentsAt) return std::nullopt;
            isSequential = IsSequential(marker);
            frameComponents = GetByte(segment, kFrameComponentsAt);
        } else if (marker == kStartOfScan) {
            if (segment.empty() || (isSequential && GetByte(segment, 0) >= frameComponents)) return std::nullopt;
            return at + length;
        }
        at += length;
    }
}

}  // namespace StandIn
