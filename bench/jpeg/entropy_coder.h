#pragma once

#include "bench/jpeg/jpeg_tables.h"

#include <string>

namespace StandIn {

/// The codes of one Huffman table, by symbol.
class HuffmanCodes {
public:
    explicit HuffmanCodes(const HuffmanDefinition& definition);

    struct Code {
        std::uint16_t bits = 0;
        /// 0 for a symbol that the table lacks.
        std::uint8_t length = 0;
    };
    /// Throws std::logic_error for a symbol that the table lacks.
    Code Get(std::uint8_t symbol) const;

private:
    std::array<Code, 256> fCodes{};
};

/// The entropy-coded bytes of one scan: bits packed from the most significant on, a 0 byte after every 0xFF so that
/// no marker appears, and the last byte filled with ones.
class ScanBits {
public:
    void Put(std::uint32_t bits, int length);
    void Put(HuffmanCodes::Code code) { Put(code.bits, code.length); }
    /// Fills the last byte and appends the bytes to `file`.
    void FinishInto(std::string& file);

private:
    void PutByte(std::uint8_t byte);

    std::string fBytes;
    std::uint64_t fPending = 0;
    int fPendingLength = 0;
};

/// Codes the coefficients of blocks of one component with its two tables.
class BlockCoder {
public:
    BlockCoder(const HuffmanCodes& dcCodes, const HuffmanCodes& acCodes) : fDc(dcCodes), fAc(acCodes) {}

    /// The block's first coefficient, as its difference from the previous block's in the scan.
    void PutFirst(const JpegBlock& block, ScanBits& bits);
    /// Coefficients `first` to `last` in zigzag order, ending in an end of block where only zeros follow (a run of
    /// one block in a progressive scan).
    void PutBand(const JpegBlock& block, int first, int last, ScanBits& bits) const;

private:
    const HuffmanCodes& fDc;
    const HuffmanCodes& fAc;
    int fPrevious = 0;
};

}  // namespace StandIn
