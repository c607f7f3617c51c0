#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"
#include "drawing/fonts/font.h"
#include "drawing/regions/region.h"
#include "drawing/values/fill.h"
#include "drawing/values/pen.h"

namespace Orvix {

/// What a port draws with unless it is given something else.
struct PortPaints {
    CFill fill{kBlack};
    CPen pen{kBlack};
    CFill backFill{kWhite};
    CFont font{TextBackground::Transparent};
};

/// A device context's selections and modes at one moment, with the paints that keep the selected objects alive.
struct CDeviceState {
    PortPaints paints;
    HGDIOBJ brush;
    HGDIOBJ pen;
    HGDIOBJ font;
    COLORREF textColor;
    COLORREF backColor;
    POINT brushOrigin;
    int mixMode;
    int backgroundMode;
};

/// The state of a place to draw: a device context that a subclass supplies, its origin and clip, and the current
/// paints. CSystemPort adds the drawing.
///
/// The local point p lies at the device point p - origin. Rectangles and regions are local unless a name says
/// otherwise. The current paints stay selected between operations, so a subclass must release, delete or restore its
/// device context before this part of it is destroyed.
class CGraphicsPort {
public:
    CGraphicsPort(const CGraphicsPort&) = delete;
    CGraphicsPort& operator=(const CGraphicsPort&) = delete;
    virtual ~CGraphicsPort() = default;

    // The device.

    /// In whatever state the last operation left it. For drawing with the system's calls, see ResetDrawingState.
    virtual HDC GetDeviceContext() const = 0;
    /// The window whose visual style applies here; null asks for the classic look.
    virtual HWND GetThemeWindow() const { return nullptr; }
    /// In device coordinates. Not virtual, because a class that is both view and port overrides the view's.
    IntRect GetBounds() const { return GetDeviceBounds(); }
    IntRect GetLocalBounds() const { return GetBounds().OffsetBy(GetOrigin()); }
    /// Every port takes true colours; GDI reduces them for a device that has fewer.
    int GetDepth() const { return kTrueColorDepth; }
    bool IsColorDevice() const { return GetDepth() > 1; }
    bool IsPaletteDevice() const { return GetDepth() <= kDeepestPalette; }
    /// Finishes the drawing that GDI has batched.
    void Flush() const { ::GdiFlush(); }

    // The origin. Setting it resets the pattern origin.

    IntPoint GetOrigin() const;
    void SetOrigin(IntPoint origin) noexcept;
    void OffsetOrigin(IntPoint delta) { SetOrigin(GetOrigin() + delta); }
    void UnoffsetOrigin(IntPoint delta) { SetOrigin(GetOrigin() - delta); }
    void ClearOrigin() { SetOrigin({}); }
    void RegionToDevice(CRegion& region) const { region.Offset(-GetOrigin()); }
    void RegionToLocal(CRegion& region) const { region.Offset(GetOrigin()); }

    /// The point at which the patterns of fills and pens begin.
    IntPoint GetPatternOrigin() const { return fPatternOrigin; }
    void SetPatternOrigin(IntPoint origin) noexcept;
    void ResetPatternOrigin() noexcept { SetPatternOrigin({}); }

    // The clip, which stays on the same pixels of the device when the origin changes.

    struct OriginAndClip {
        IntPoint origin;
        CRegion clip;
    };

    /// The local bounds when nothing is clipped.
    CRegion GetClip() const;
    void SetClip(const CRegion& clip) noexcept;
    void IntersectClip(const IntRect& rect) noexcept;
    void ResetClip() { SetClip(CRegion{GetLocalBounds()}); }
    OriginAndClip SaveOriginAndClip() const { return {GetOrigin(), GetClip()}; }
    void RestoreOriginAndClip(const OriginAndClip& saved) noexcept;
    void ResetOriginAndClip();

    // The current paints. A setter also selects its value into the device context.

    const CFill& GetFill() const { return fPaints.fill; }
    const CPen& GetPen() const { return fPaints.pen; }
    const CFill& GetBackFill() const { return fPaints.backFill; }
    const CFont& GetFont() const { return fPaints.font; }
    void SetFill(const CFill& fill);
    void SetPen(const CPen& pen);
    void SetFillAndPen(const CFill& fill, const CPen& pen);
    void SetBackFill(const CFill& backFill);
    void SetFont(const CFont& font);

    // The device context's state. These answer the context.

    CDeviceState SaveDeviceState() const;
    /// The paints of that moment become current again.
    HDC RestoreDeviceState(const CDeviceState& state);
    /// No brush, no pen, the system font, black on opaque white, copy mode and the pattern origin (0, 0).
    /// The current paints are kept, though no longer selected.
    HDC ResetDrawingState() noexcept;
    /// The origin, the clip and the drawing state.
    void ResetAll();

protected:
    static constexpr int kTrueColorDepth = 32;
    static constexpr int kDeepestPalette = 8;

    CGraphicsPort() = default;

    /// Where the device context itself, and so its regions and its brush origin, has the local point (0, 0).
    IntPoint GetLocalZeroInContext() const;

private:
    virtual IntRect GetDeviceBounds() const = 0;
    /// The device context's own coordinates of the device point (0, 0).
    virtual IntPoint GetDeviceZeroInContext() const { return {}; }
    virtual void OnPortOriginChanged(IntPoint /*origin*/) noexcept {}

    PortPaints fPaints;
    IntPoint fPatternOrigin;
};

}  // namespace Orvix
