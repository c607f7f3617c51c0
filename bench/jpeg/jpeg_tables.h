#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace StandIn {

/// The fixed tables of a JPEG file: the order of a block's coefficients, the example quantisation tables scaled by a
/// quality, and the example Huffman tables that suit most photographs.

constexpr int kJpegBlockSide = 8;
constexpr int kJpegBlockSize = kJpegBlockSide * kJpegBlockSide;

/// Which of the two tables of each kind a component takes: brightness, or the two colour differences.
enum class JpegPlane { Luma, Chroma };

/// Coefficients in zigzag order, lowest frequencies first.
using JpegBlock = std::array<std::int16_t, kJpegBlockSize>;
/// The steps of a quantisation table, in zigzag order.
using JpegSteps = std::array<std::uint8_t, kJpegBlockSize>;

/// The index in the block's rows (row * 8 + column) of each coefficient in zigzag order.
const std::array<std::uint8_t, kJpegBlockSize>& GetZigzagOrder();

/// The example table of the plane, scaled by a quality of 1 (coarsest) to 100 (every step 1); 50 is the table as it
/// is. Each step is within 1 to 255, as an 8-bit table holds it.
JpegSteps ScaleJpegSteps(JpegPlane plane, int quality);

/// A Huffman table as a file states it: how many codes there are of each length from 1 to 16 bits, and the symbols
/// that they stand for, shortest first.
struct HuffmanDefinition {
    std::array<std::uint8_t, 16> countsByLength;
    std::span<const std::uint8_t> symbols;
};

/// For the differences between neighbouring blocks' first coefficients.
const HuffmanDefinition& GetDcDefinition(JpegPlane plane);
/// For the other coefficients: runs of zeros and sizes.
const HuffmanDefinition& GetAcDefinition(JpegPlane plane);

}  // namespace StandIn
