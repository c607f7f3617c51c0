#pragma once

#include "drawing/ports/image_port.h"

namespace Orvix {

/// An offscreen image: an image port with a pixmap of its own.
class CImage : public CImagePort {
public:
    CImage(PaletteKind kind, int depth, IntPoint size) : CImagePort(kind, depth), fPixels(depth, size) {
        fPixels.SetPort(this);
    }
    /// In true colour.
    explicit CImage(IntPoint size) : CImage(PaletteKind::None, kTrueColorDepth, size) {}
    ~CImage() override { fPixels.SetPort(nullptr); }

    /// GDI has finished with the pixels when this returns; ask again after drawing more.
    CBasicPixmap& GetPixmap() {
        Flush();
        return fPixels;
    }

private:
    CDisplayPixmap fPixels;
};

}  // namespace Orvix
