/*
 * Turns a scan's bytes into bits, and lists of code lengths into tables that decode them. Fill
 * feeds Peek, Skip and Take from a 64-bit buffer; after FindMarker empties it, ContinueAfterMarker
 * must step past the marker before more bits are read.
 */
#include "host/images/jpeg/scan_codes.h"

#include "host/system/failure.h"

namespace StandIn {

void ThrowDamagedJpegData() {
    throw Failure{
        "it is damaged: its compressed pixels do not hold the picture that its headers promise; take the "
        "file again from the camera or its copy"};
}

std::size_t ScanBits::FindMarker() {
    constexpr std::size_t kMaxStrayBytes = 1;
    // Whole unread bytes count, so 15 bits left are one byte and the last byte's unused bits are
    // none.
    std::size_t stray = static_cast<std::size_t>(fCount - fPadding) / CHAR_BIT;
    fCount = 0;
    fPadding = 0;
    fIsAtMarker = false;
    std::size_t at = fFile.size();
    while (fNext < fFile.size()) {
        if (GetByte(fNext) == kMarkerPrefix && fNext + 1 < fFile.size()) {
            const std::uint8_t next = GetByte(fNext + 1);
            if (next != kStuffedZero && next != kMarkerPrefix) {
                at = fNext;
                break;
            }
            // A stuffed pair is one data byte; of two prefixes the first is fill, and the second
            // may still begin the marker.
            stray += next == kStuffedZero ? 1 : 0;
            fNext += next == kStuffedZero ? 2 : 1;
        } else {
            ++stray;
            ++fNext;
        }
    }
    if (stray > kMaxStrayBytes) ThrowDamagedJpegData();
    return at;
}

void ScanBits::Fill() {
    constexpr int kMaxBefore = 56;
    while (fCount <= kMaxBefore) {
        std::uint8_t byte = 0;
        if (!fIsAtMarker && fNext < fFile.size() && GetByte(fNext) != kMarkerPrefix) {
            byte = GetByte(fNext++);
        } else if (!fIsAtMarker && fNext + 1 < fFile.size() && GetByte(fNext + 1) == kStuffedZero) {
            byte = kMarkerPrefix;
            fNext += 2;
        } else {
            // Zeros past the end, which the data may not use.
            fIsAtMarker = true;
            // Counted so that Peek may look past the end, while Skip throws once such bits are
            // taken.
            fPadding += CHAR_BIT;
        }
        fBuffer = fBuffer << CHAR_BIT | byte;
        fCount += CHAR_BIT;
    }
}

HuffmanTable::HuffmanTable(std::string_view counts, std::string_view symbols)
    : fSymbols(symbols.begin(), symbols.end()) {
    std::uint32_t code = 0;
    std::size_t symbol = 0;
    // No code is as low as -1, so Decode passes over lengths that have no codes.
    fMaxCode.fill(-1);
    for (int length = 1; length <= kMaxCodeLength; ++length) {
        const auto count = static_cast<std::uint8_t>(counts[static_cast<std::size_t>(length - 1)]);
        // After two codes of length 2, the first of length 3 is 4 and its symbol's index is 2: the
        // offset is -2.
        fOffsets[length] = static_cast<int>(symbol) - static_cast<int>(code);
        for (int i = 0; i < count; ++i, ++code, ++symbol) {
            if (code >= 1U << length) ThrowDamagedJpegData();
            if (length <= kLookupBits) {
                const int shift = kLookupBits - length;
                // The code 01 fills entries 128 to 255, so it is found whatever 7 bits follow it.
                for (std::uint32_t rest = 0; rest < 1U << shift; ++rest)
                    fLookup[code << shift | rest] = {static_cast<std::uint8_t>(length), fSymbols[symbol]};
            }
        }
        if (count > 0) fMaxCode[length] = static_cast<std::int32_t>(code) - 1;
        code <<= 1;
    }
}

}  // namespace StandIn
