#pragma once

#include "core/streams/container.h"
#include "imaging/pixmaps/memory_pixmap.h"
#include "imaging/png/png_colors.h"
#include "imaging/png/png_format.h"

#include <memory>

namespace Orvix {

/// Decodes the module's own PNG images, which have 8 bits per sample, into pixmaps of grey or red, green and blue, with
/// alpha as one more plane. Checksums are not verified, and what is missing of the compressed data reads as zeros.
class CPNGDecoder {
public:
    /// Null for an unknown colour type. Throws a CError for a wrong signature, header or depth, and for data that ends
    /// too soon.
    static std::unique_ptr<CMemoryPixmap> Decode(CContainer& file);
    static std::unique_ptr<CMemoryPixmap> DecodeFromStart(CContainer& file);

private:
    explicit CPNGDecoder(const CPNGFormat& format) : fFormat(format), fColors(format) {}

    void ReadChunks(CContainer& file);
    std::unique_ptr<CMemoryPixmap> MakePixmap();
    CMemoryBlock Inflate();
    void DecodePass(const PNGPass& pass, std::span<std::uint8_t> inflated, CMemoryPixmap& pixmap) const;
    void StoreRow(const PNGPass& pass, int passRow, std::span<const std::uint8_t> samples, CMemoryPixmap& pixmap) const;

    CPNGFormat fFormat;
    CPNGColors fColors;
    CMemoryBlock fCompressed;
};

}  // namespace Orvix
