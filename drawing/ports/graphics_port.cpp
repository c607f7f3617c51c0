/*
 * Maps the origin, clip and paints of a port onto the state of its device context. The origin is
 * held as GDI's window origin. The clip is held in the context's own coordinates, so GetClip and
 * SetClip convert through GetLocalZeroInContext. The paints exist twice, selected in the context
 * and stored in fPaints, and saving, restoring and resetting serve code that changes the context
 * directly.
 */
#include "drawing/ports/graphics_port.h"

#include "core/geometry/native_geometry.h"

namespace Orvix {

namespace {

/// Patterns repeat every 8 pixels.
constexpr int kPatternPhaseMask = 7;
constexpr int kHasClipRegion = 1;

}  // namespace

IntPoint CGraphicsPort::GetOrigin() const {
    POINT origin;
    if (!::GetWindowOrgEx(GetDeviceContext(), &origin)) return {};
    return FromNative(origin) + GetDeviceZeroInContext();
}

void CGraphicsPort::SetOrigin(IntPoint origin) noexcept {
    // If the device's zero lies at -1920 in the context, as with a monitor left of the main one,
    // origin 0 gives window origin 1920, and local 0 lands at -1920.
    const IntPoint windowOrigin = origin - GetDeviceZeroInContext();
    ::SetWindowOrgEx(GetDeviceContext(), windowOrigin.x, windowOrigin.y, nullptr);
    // Needs the window origin set above, because the brush origin is derived from where local (0,
    // 0) now lies.
    ResetPatternOrigin();
    OnPortOriginChanged(origin);
}

IntPoint CGraphicsPort::GetLocalZeroInContext() const {
    // Not just minus the window origin: a lent context may have a viewport origin too.
    POINT zero{};
    ::LPtoDP(GetDeviceContext(), &zero, 1);
    return {zero.x, zero.y};
}

void CGraphicsPort::SetPatternOrigin(IntPoint origin) noexcept {
    fPatternOrigin = origin;
    // Brush origins are in the context's coordinates, and only the phase matters: an anchor of -3
    // becomes 5, the same place in a pattern of 8.
    const IntPoint anchor = origin + GetLocalZeroInContext();
    ::SetBrushOrgEx(GetDeviceContext(), anchor.x & kPatternPhaseMask, anchor.y & kPatternPhaseMask, nullptr);
}

CRegion CGraphicsPort::GetClip() const {
    CRegion clip;
    // GDI answers 0 for no clip and -1 for a failure; both give the local bounds.
    if (::GetClipRgn(GetDeviceContext(), clip.GetHandle()) != kHasClipRegion) return CRegion{GetLocalBounds()};
    clip.Offset(-GetLocalZeroInContext());
    return clip;
}

void CGraphicsPort::SetClip(const CRegion& clip) noexcept {
    const HDC dc = GetDeviceContext();
    // Clip regions ignore the window origin, so the local region has to be moved. SelectClipRgn
    // takes a copy, which leaves the caller's region where it was.
    const IntPoint offset = GetLocalZeroInContext();
    ::SelectClipRgn(dc, clip.GetHandle());
    ::OffsetClipRgn(dc, offset.x, offset.y);
}

// An empty rectangle leaves a clip that lets nothing through.
void CGraphicsPort::IntersectClip(const IntRect& rect) noexcept {
    // GDI would put the edges of an inside-out rectangle in order.
    const IntRect kept = rect.IsEmpty() ? IntRect{} : rect;
    ::IntersectClipRect(GetDeviceContext(), kept.left, kept.top, kept.right, kept.bottom);
}

void CGraphicsPort::RestoreOriginAndClip(const OriginAndClip& saved) noexcept {
    // The origin goes first, since SetClip places the local clip by the origin in force.
    SetOrigin(saved.origin);
    SetClip(saved.clip);
}

void CGraphicsPort::ResetOriginAndClip() {
    ClearOrigin();
    ResetClip();
}

// Each setter selects before it stores: storing may delete the objects that were selected until then.

void CGraphicsPort::SetFill(const CFill& fill) {
    fill.SelectInto(GetDeviceContext());
    fPaints.fill = fill;
}

void CGraphicsPort::SetPen(const CPen& pen) {
    pen.SelectInto(GetDeviceContext());
    fPaints.pen = pen;
}

void CGraphicsPort::SetFillAndPen(const CFill& fill, const CPen& pen) {
    fill.SelectInto(GetDeviceContext(), pen);
    fPaints.fill = fill;
    fPaints.pen = pen;
}

void CGraphicsPort::SetBackFill(const CFill& backFill) {
    backFill.SelectInto(GetDeviceContext());
    fPaints.backFill = backFill;
}

void CGraphicsPort::SetFont(const CFont& font) {
    font.SelectInto(GetDeviceContext());
    fPaints.font = font;
}

CDeviceState CGraphicsPort::SaveDeviceState() const {
    const HDC dc = GetDeviceContext();
    POINT brushOrigin{};
    ::GetBrushOrgEx(dc, &brushOrigin);
    return {.paints = fPaints,
            .brush = ::GetCurrentObject(dc, OBJ_BRUSH),
            .pen = ::GetCurrentObject(dc, OBJ_PEN),
            .font = ::GetCurrentObject(dc, OBJ_FONT),
            .textColor = ::GetTextColor(dc),
            .backColor = ::GetBkColor(dc),
            .brushOrigin = brushOrigin,
            .mixMode = ::GetROP2(dc),
            .backgroundMode = ::GetBkMode(dc)};
}

HDC CGraphicsPort::RestoreDeviceState(const CDeviceState& state) {
    const HDC dc = GetDeviceContext();
    ::SetBrushOrgEx(dc, state.brushOrigin.x, state.brushOrigin.y, nullptr);
    // The saved objects go back in before fPaints changes, since that assignment may delete the
    // ones selected until then.
    for (const HGDIOBJ object : {state.brush, state.pen, state.font}) {
        ::SelectObject(dc, object);
    }
    ::SetTextColor(dc, state.textColor);
    ::SetBkColor(dc, state.backColor);
    ::SetROP2(dc, state.mixMode);
    ::SetBkMode(dc, state.backgroundMode);
    fPaints = state.paints;
    return dc;
}

HDC CGraphicsPort::ResetDrawingState() noexcept {
    const HDC dc = GetDeviceContext();
    ResetPatternOrigin();
    // Stock objects need no owner, so after this the context no longer depends on the brush, pen
    // and font in fPaints.
    for (const int stockObject : {NULL_BRUSH, NULL_PEN, SYSTEM_FONT}) {
        ::SelectObject(dc, ::GetStockObject(stockObject));
    }
    ::SetTextColor(dc, kBlack.ToNative());
    ::SetBkColor(dc, kWhite.ToNative());
    ::SetROP2(dc, R2_COPYPEN);
    ::SetBkMode(dc, OPAQUE);
    return dc;
}

void CGraphicsPort::ResetAll() {
    ResetOriginAndClip();
    ResetDrawingState();
}

}  // namespace Orvix
