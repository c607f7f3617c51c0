// The inner loops of the pixel operations. They work on samples of 8, 16 or 32 bits and leave others alone.
#pragma once

#include "imaging/kernels/blend_table.h"
#include "imaging/pixmaps/pixel_buffer.h"

#include <cstdint>
#include <span>

namespace Orvix {

/// Copies the planes that both buffers have. The source is at least as large; one of another depth is not copied.
void CopyRows(const CPixelBuffer& destination, const CPixelBuffer& source);

/// Sets the samples of each plane that has a value to the low bits of that value.
void FillRows(const CPixelBuffer& buffer, std::span<const std::uint32_t> values);

/// Flips every bit.
void InvertRows(const CPixelBuffer& buffer);

/// Multiplies 8-bit samples by factor / 255.
void MultiplyRows8(const CPixelBuffer& buffer, const CBlendTable& table, std::uint8_t factor);

}  // namespace Orvix
