#pragma once

#include "core/platform/unique_handle.h"
#include "imaging/pixmaps/basic_pixmap.h"

namespace Orvix {

class CDisplayPixmap;

/// What a display pixmap asks of the port that draws into it.
class IPixmapPort {
public:
    virtual HDC GetDeviceContext() const = 0;
    /// The bits per pixel that the port was made for; with 8 or fewer its palette gives the colours.
    virtual int GetBitmapDepth() const = 0;
    /// Selects the pixmap's section into the device context; null selects the bitmap that the context began with.
    virtual void SetPixmap(CDisplayPixmap* pixmap) = 0;

protected:
    ~IPixmapPort() = default;
};

/// One interleaved plane in a DIB section, so that GDI and the pixel code work on the same bytes.
/// It has pixels only while a port is attached.
class CDisplayPixmap final : public CBasicPixmap {
public:
    CDisplayPixmap(int bitsPerPixel, IntPoint size);

    /// The port is borrowed; null detaches it. When no section can be made, this throws and no port is attached.
    void SetPort(IPixmapPort* port);

    /// Null without a port. A resize replaces the section without telling the port, which must deselect the old one
    /// before and select the new one after.
    HBITMAP GetSection() const { return fSection.get(); }

private:
    void ResizeBlock(IntPoint size) override;
    void CreateSection(const IPixmapPort& port, IntPoint size);

    IPixmapPort* fPort = nullptr;
    UniqueBitmap fSection;
};

}  // namespace Orvix
