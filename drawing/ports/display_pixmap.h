#pragma once

#include "core/platform/unique_handle.h"
#include "imaging/pixmaps/basic_pixmap.h"

namespace Orvix {

class CImagePort;

/// One interleaved plane in a DIB section, so that GDI and the pixel code work on the same bytes. It has pixels only
/// while an image port is attached, which selects the section and, with 8 bits or fewer, gives its colours.
class CDisplayPixmap final : public CBasicPixmap {
public:
    CDisplayPixmap(int bitsPerPixel, IntPoint size);
    /// Detaches the port first: a section cannot be deleted while a context holds it.
    ~CDisplayPixmap() override;
    CDisplayPixmap(const CDisplayPixmap&) = delete;
    CDisplayPixmap& operator=(const CDisplayPixmap&) = delete;

    /// The port is borrowed; null detaches it. When no section can be made, this throws and no port is attached.
    void SetPort(CImagePort* port);

    /// Null without a port. A resize replaces the section without telling the port, which must deselect the old one
    /// before and select the new one after.
    HBITMAP GetSection() const { return fSection.get(); }

private:
    void ResizeBlock(IntPoint size) override;
    /// From the port, with the section deleted.
    void Detach() noexcept;
    void CreateSection(const CImagePort& port, IntPoint size);

    CImagePort* fPort = nullptr;
    UniqueBitmap fSection;
};

}  // namespace Orvix
