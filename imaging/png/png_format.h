#pragma once

#include "core/base/four_char_code.h"
#include "core/geometry/point.h"
#include "core/streams/container.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// A file may hold other values than these.
enum class PNGColorType : std::uint8_t { Gray = 0, RGB = 2, Palette = 3, GrayAlpha = 4, RGBA = 6 };

/// A run of rows in the inflated data: the whole image, or one of the seven parts of an interlaced one.
struct PNGPass {
    /// The pass's pixel (x, y) is the image's pixel start + (x, y) * step.
    IntPoint start;
    IntPoint step;
    IntPoint size;
    /// Where the first row begins in the inflated data.
    std::size_t offset = 0;
    /// With the filter-type byte that leads each row.
    std::size_t rowBytes = 0;

    std::size_t GetByteCount() const { return rowBytes * size.y; }
    std::span<std::uint8_t> GetRow(std::span<std::uint8_t> inflated, int y) const {
        return inflated.subspan(offset + rowBytes * y, rowBytes);
    }
};

/// What the header of a PNG file says, and how the inflated data is laid out in consequence.
class CPNGFormat {
public:
    /// Throws the invalid-header error for any chunk but a header, for an unknown filter method, and for an image
    /// whose bytes cannot be counted in 32 bits.
    CPNGFormat(FourCharCode chunkType, CContainer& chunkData);

    IntPoint GetSize() const { return fSize; }
    int GetBitDepth() const { return fBitDepth; }
    PNGColorType GetColorType() const { return fColorType; }
    /// The samples of a pixel in the file; 0 for an unknown colour type.
    int GetChannelCount() const;

    /// Those that hold pixels.
    std::span<const PNGPass> GetPasses() const { return fPasses; }
    std::size_t GetInflatedBytes() const { return fInflatedBytes; }

private:
    void AddPass(IntPoint start, IntPoint step);

    IntPoint fSize;
    int fBitDepth;
    PNGColorType fColorType;
    std::vector<PNGPass> fPasses;
    std::size_t fInflatedBytes = 0;
};

}  // namespace Orvix
