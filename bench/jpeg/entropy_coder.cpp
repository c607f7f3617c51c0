/*
 * Codes quantised blocks as Huffman symbols followed by raw magnitude bits. BlockCoder turns
 * coefficients into symbols, HuffmanCodes looks up their codes, and ScanBits packs the bits into
 * bytes, holding back an unfinished byte until FinishInto pads it and appends the scan to the
 * file.
 */
#include "bench/jpeg/entropy_coder.h"

#include <bit>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace StandIn {
namespace {

constexpr std::uint8_t kStuffedAfter = 0xFF;
constexpr std::uint8_t kEndOfBlock = 0x00;
constexpr std::uint8_t kSixteenZeros = 0xF0;
constexpr int kLongestRun = 15;
constexpr int kRunShift = 4;

/// The number of bits of the coefficient's magnitude, and those bits: the value itself when positive, and for a
/// negative one the value less 1 in as many bits, so that its first bit is 0.
struct Magnitude {
    int size = 0;
    std::uint32_t bits = 0;
};

// 5 gives size 3 and bits 101; -5 gives size 3 and -5 + 8 - 1 = 2, so 010. Zero has size 0 and no
// bits.
Magnitude Measure(int value) {
    const auto size = static_cast<int>(std::bit_width(static_cast<unsigned>(std::abs(value))));
    const int bits = value < 0 ? value + (1 << size) - 1 : value;
    return {size, static_cast<std::uint32_t>(bits)};
}

}  // namespace

// With two codes of length 2 and one of length 3, the codes are 00, 01 and then 2 << 1 = 100.
HuffmanCodes::HuffmanCodes(const HuffmanDefinition& definition) {
    // Codes of each length follow on from the last one of the length before, with a bit more.
    std::uint32_t code = 0;
    std::size_t symbol = 0;
    for (int length = 1; length <= static_cast<int>(definition.countsByLength.size()); ++length) {
        for (int i = 0; i < definition.countsByLength[length - 1]; ++i) {
            fCodes[definition.symbols[symbol++]] = {static_cast<std::uint16_t>(code++),
                                                    static_cast<std::uint8_t>(length)};
        }
        code <<= 1;
    }
}

HuffmanCodes::Code HuffmanCodes::Get(std::uint8_t symbol) const {
    const Code code = fCodes[symbol];
    // A length of 0 marks a symbol that the definition did not list.
    if (code.length == 0) throw std::logic_error{"the Huffman table has no code for the symbol"};
    return code;
}

void ScanBits::Put(std::uint32_t bits, int length) {
    fPending = (fPending << length) | (bits & ((std::uint32_t{1} << length) - 1));
    fPendingLength += length;
    while (fPendingLength >= CHAR_BIT) {
        fPendingLength -= CHAR_BIT;
        PutByte(static_cast<std::uint8_t>(fPending >> fPendingLength));
    }
}

void ScanBits::FinishInto(std::string& file) {
    // Fills the last byte with ones: 3 pending bits get 5 more. Going through Put keeps the
    // stuffing rule for that byte too.
    if (fPendingLength > 0) Put((1u << (CHAR_BIT - fPendingLength)) - 1, CHAR_BIT - fPendingLength);
    file += fBytes;
    fBytes.clear();
}

void ScanBits::PutByte(std::uint8_t byte) {
    fBytes += static_cast<char>(byte);
    // A zero after 0xFF tells a decoder that the byte is data and not the start of a marker.
    if (byte == kStuffedAfter) fBytes += '\0';
}

// Codes the difference from the block before, so blocks must come in scan order, once each.
void BlockCoder::PutFirst(const JpegBlock& block, ScanBits& bits) {
    const Magnitude difference = Measure(block[0] - fPrevious);
    fPrevious = block[0];
    bits.Put(fDc.Get(static_cast<std::uint8_t>(difference.size)));
    bits.Put(difference.bits, difference.size);
}

void BlockCoder::PutBand(const JpegBlock& block, int first, int last, ScanBits& bits) const {
    int run = 0;
    for (int i = first; i <= last; ++i) {
        if (block[i] == 0) {
            ++run;
            continue;
        }
        // A symbol has four bits for the run. A run of 35 zeros is sent as two sixteens, leaving 3
        // for the coefficient's own symbol.
        for (; run > kLongestRun; run -= kLongestRun + 1)
            bits.Put(fAc.Get(kSixteenZeros));
        const Magnitude magnitude = Measure(block[i]);
        bits.Put(fAc.Get(static_cast<std::uint8_t>(run << kRunShift | magnitude.size)));
        bits.Put(magnitude.bits, magnitude.size);
        run = 0;
    }
    // Trailing zeros need just this one code; a band whose last coefficient is not zero ends
    // without it.
    if (run > 0) bits.Put(fAc.Get(kEndOfBlock));
}

}  // namespace StandIn
