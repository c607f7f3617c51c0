#pragma once

#include "drawing/ports/display_pixmap.h"
#include "drawing/ports/system_port.h"

namespace Orvix {

/// The colours of an image of 8 bits per pixel or fewer.
enum class PaletteKind {
    None,
    Black,
    InvertedGray,  ///< From white at 0 to black.
};

/// A memory device context over a borrowed display pixmap, whose coordinates it keeps equal to the local ones.
/// Without a pixmap it has no bounds.
class CImagePort : public CSystemPort {
public:
    CImagePort(PaletteKind kind, int depth);
    ~CImagePort() override;

    HDC GetDeviceContext() const final { return fContext.get(); }
    /// The bits per pixel that the port was made for; with 8 or fewer its palette gives the colours.
    int GetBitmapDepth() const { return fDepth; }

    IntRect GetPixmapBounds() const { return fPixmap ? fPixmap->GetBounds() : IntRect{}; }
    /// Resets the origin and the clip; the pixels of a new size are undefined. When it throws, the old pixels stay.
    void SetPixmapBounds(const IntRect& bounds);

private:
    friend class CDisplayPixmap;

    /// For CDisplayPixmap::SetPort. Selects the pixmap's section, or with null the bitmap that the context began with,
    /// and resets the origin and the clip.
    void SetPixmap(CDisplayPixmap* pixmap) noexcept;

    IntRect GetDeviceBounds() const final { return IntRect::At({}, GetPixmapBounds().GetSize()); }
    void OnPortOriginChanged(IntPoint origin) noexcept final;
    void SyncToPixmap() noexcept;

    int fDepth;
    UniquePalette fPalette;
    UniqueDeviceContext fContext;
    HGDIOBJ fInitialBitmap = nullptr;
    HPALETTE fInitialPalette = nullptr;
    CDisplayPixmap* fPixmap = nullptr;
};

}  // namespace Orvix
