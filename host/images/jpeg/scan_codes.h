#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

namespace StandIn {

/// Throws Failure: the coded pixels of a JPEG file are damaged. So do the readers below, where the data proves so.
[[noreturn]] void ThrowDamagedJpegData();

/// The bits of a scan's coded data, the first after its header, as the bytes hold them: a prefix byte stands for
/// itself where a 0 follows it, and ends the data otherwise, as it begins a marker.
class ScanBits {
public:
    ScanBits(std::string_view file, std::size_t offset) : fFile(file), fNext(offset) {}

    /// The next `count` bits, up to 16, without taking them.
    std::uint32_t Peek(int count) {
        if (count == 0) return 0;
        if (fCount < count) Fill();
        return static_cast<std::uint32_t>(fBuffer >> (fCount - count)) & ((1U << count) - 1);
    }
    /// Throws where they go past the end of the data.
    void Skip(int count) {
        if (fCount < count) Fill();
        fCount -= count;
        if (fCount < fPadding) ThrowDamagedJpegData();
    }
    std::uint32_t Take(int count) {
        const std::uint32_t bits = Peek(count);
        Skip(count);
        return bits;
    }

    /// Leaves the data and answers where the marker that ends it starts, or the file's size. Throws where more bytes
    /// than a stray one lie between the last of the data's bits that were taken and that marker: the data was
    /// damaged, and so decoded into too few blocks. Fill bytes before the marker are no such bytes.
    std::size_t FindMarker();
    /// The marker that starts at `offset`, or 0 past the file's end.
    std::uint8_t GetMarker(std::size_t offset) const { return offset + 1 < fFile.size() ? GetByte(offset + 1) : 0; }
    /// Goes on with the data after a marker that starts at `offset`.
    void ContinueAfterMarker(std::size_t offset) { fNext = offset + 2; }

private:
    static constexpr std::uint8_t kMarkerPrefix = 0xFF;
    static constexpr std::uint8_t kStuffedZero = 0x00;

    std::uint8_t GetByte(std::size_t at) const { return static_cast<std::uint8_t>(fFile[at]); }

    void Fill();

    std::string_view fFile;
    std::size_t fNext;
    /// The lowest fCount bits, the first of them highest.
    std::uint64_t fBuffer = 0;
    int fCount = 0;
    /// Of the bits in the buffer, the lowest that lie past the end of the data.
    int fPadding = 0;
    bool fIsAtMarker = false;
};

/// A table of Huffman codes, as a DHT segment defines it.
class HuffmanTable {
public:
    static constexpr int kMaxCodeLength = 16;

    /// `counts` of codes of each length, and their symbols; throws where the codes do not fit their lengths.
    HuffmanTable(std::string_view counts, std::string_view symbols);

    std::uint8_t Decode(ScanBits& bits) const {
        const Entry entry = fLookup[bits.Peek(kLookupBits)];
        if (entry.length != 0) {
            bits.Skip(entry.length);
            return entry.symbol;
        }
        const std::uint32_t longest = bits.Peek(kMaxCodeLength);
        for (int length = kLookupBits + 1; length <= kMaxCodeLength; ++length) {
            const auto code = static_cast<std::int32_t>(longest >> (kMaxCodeLength - length));
            if (code <= fMaxCode[length]) {
                bits.Skip(length);
                // Canonical codes leave no gaps, so a code that no shorter length took lies within its own length's.
                const int symbol = code + fOffsets[length];
                return fSymbols[static_cast<std::size_t>(symbol)];
            }
        }
        ThrowDamagedJpegData();
    }

private:
    /// Codes of up to this many bits are found in one look.
    static constexpr int kLookupBits = 9;

    struct Entry {
        std::uint8_t length = 0;
        std::uint8_t symbol = 0;
    };

    std::vector<std::uint8_t> fSymbols;
    std::array<std::int32_t, kMaxCodeLength + 1> fMaxCode{};
    /// What turns a code of each length into the index of its symbol.
    std::array<int, kMaxCodeLength + 1> fOffsets{};
    std::array<Entry, 1U << kLookupBits> fLookup{};
};

}  // namespace StandIn
