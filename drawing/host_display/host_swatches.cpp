/*
 * Renders a square of zero samples through the host once per pixel format and keeps the result in
 * a tiled pixmap for later calls. Both getters take the same path: describe the zeros, erase a GDI
 * buffer, let the host draw into it, copy the pixels out. The two cached pixmaps share one
 * service, which the first call creates.
 */
#include "drawing/host_display/host_swatches.h"

#include "core/services/service.h"
#include "drawing/host_display/pixel_display.h"
#include "drawing/ports/image.h"
#include "drawing/tools/draw_tools.h"
#include "imaging/tiling/rect_operations.h"
#include "imaging/virtual_heap/virtual_pixmap.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace Orvix {

namespace {

struct HostSwatches {
    std::unique_ptr<CPixmap> color;
    std::unique_ptr<CPixmap> gray;
};

HostSwatches& TheHostSwatches() {
    static CServiceT<HostSwatches> service;
    return *service.Get(IfMissing::Create);
}

/// The host's record of a square of zeros, which is one row over and over.
class ZeroSquare {
public:
    explicit ZeroSquare(int side) : fSide(std::max(side, 0)), fRow(fSide) {}

    IntRect GetBounds() const { return {0, 0, fSide, fSide}; }
    // The record borrows fRow, so it must not outlive this object. With rowBytes at 0, each row
    // reads the same fSide bytes, and so do the three planes.
    Lumetra::PixelRecord GetRecord() const {
        return {.bounds = {.bottom = fSide, .right = fSide},
                .mode = Lumetra::ImageMode::Rgb8,
                .bitsPerSample = CHAR_BIT,
                .rowBytes = 0,
                .planes = {fRow.data(), fRow.data(), fRow.data()}};
    }

private:
    // Stays ahead of fRow, whose length is initialised from it.
    int fSide;
    std::vector<std::uint8_t> fRow;
};

std::unique_ptr<CPixmap> MakeSwatch(const CPixmap& rendered, const IntRect& bounds) {
    const TileSide tileSide = bounds.GetWidth() <= static_cast<int>(TileSide::k128) ? TileSide::k128 : TileSide::k256;
    auto swatch = std::make_unique<CVirtualPixmap>(rendered.GetBitsPerSample(), bounds.GetSize(), 1, tileSide,
                                                   kVirtual_Interleaved | kVirtual_AcquireAll);
    CopyPixmapRect(*swatch, rendered, bounds, bounds);
    return swatch;
}

}  // namespace

const CPixmap& GetHostSwatchA(const CHostServices& host, int side) {
    std::unique_ptr<CPixmap>& swatch = TheHostSwatches().color;
    // Set only after the whole rendering succeeds, so a call that throws leaves it null and the
    // next one tries again.
    if (!swatch) {
        const ZeroSquare square{side};
        CImage image{square.GetBounds().GetSize()};
        image.GetPixmap().Erase();
        DisplayPixelsTiled(host, square.GetRecord(), square.GetBounds(), image, {});
        swatch = MakeSwatch(image.GetPixmap(), square.GetBounds());
    }
    return *swatch;
}

const CPixmap& GetHostSwatchB(const CHostServices& host, int side) {
    std::unique_ptr<CPixmap>& swatch = TheHostSwatches().gray;
    if (!swatch) {
        const ZeroSquare square{side};
        // The buffer belongs to the draw tools, so the pixels are copied out of it, not kept
        // there.
        CImage& buffer = TheDrawTools()->GetGrayBuffer(square.GetBounds());
        buffer.GetPixmap().Erase();
        DisplayPixels(host, square.GetRecord(), square.GetBounds(), buffer);
        swatch = MakeSwatch(buffer.GetPixmap(), square.GetBounds());
    }
    return *swatch;
}

}  // namespace Orvix
