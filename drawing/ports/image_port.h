#pragma once

#include "drawing/ports/system_port.h"
#include "imaging/pixmaps/display_pixmap.h"

namespace Orvix {

/// The colours of an image of 8 bits per pixel or fewer.
enum class PaletteKind {
    None,
    Black,
    InvertedGray,  ///< From white at 0 to black.
};

/// A memory device context over a borrowed display pixmap, whose coordinates it keeps equal to the local ones.
/// Without a pixmap it has no bounds.
class CImagePort : public CSystemPort, public IPixmapPort {
public:
    CImagePort(PaletteKind kind, int depth);
    ~CImagePort() override;

    HDC GetDeviceContext() const final { return fContext.get(); }
    int GetBitmapDepth() const final { return fDepth; }
    /// For CDisplayPixmap::SetPort to call. Resets the origin and the clip.
    void SetPixmap(CDisplayPixmap* pixmap) noexcept final;

    IntRect GetPixmapBounds() const { return fPixmap ? fPixmap->GetBounds() : IntRect{}; }
    /// Resets the origin and the clip; the pixels of a new size are undefined. When it throws, the old pixels stay.
    void SetPixmapBounds(const IntRect& bounds);

private:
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
