/*
 * Draws icons, bitmaps, pixmaps and masks into a port, and copies or scrolls pixels. The forms
 * that take a point turn it into a rectangle through an anchor and hand over to the form that
 * takes one. Pixmaps are first clipped to the samples they have, then converted in a buffer from
 * the draw tools and alpha-blended; bitmaps and other ports are stretched straight from their
 * device contexts. Buffers are reused, so a method must overwrite the area that it goes on to
 * show.
 */
#include "drawing/ports/system_port.h"

#include "core/geometry/native_geometry.h"
#include "drawing/graphics/graphic.h"
#include "drawing/ports/icon.h"
#include "drawing/ports/image.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/bitmap.h"
#include "imaging/images/resource_image.h"
#include "imaging/kernels/drawing_converters.h"
#include "imaging/scaling/pixmap_scaler.h"
#include "imaging/tiling/rect_operations.h"

#include <climits>
#include <iterator>

namespace Orvix {

namespace {

constexpr BYTE kOpaque = 255;
constexpr int kMaskRowAlignment = 4;

// The values go unchanged into the alpha format of BLENDFUNCTION. With Ignored and a constant
// alpha of 255, the blend amounts to a plain copy.
enum class PixelAlpha : BYTE { Ignored = 0, Premultiplied = AC_SRC_ALPHA };

/// How a pixmap's planes become pixels that GDI can blend.
struct PixmapFormat {
    CImage& (CDrawTools::*getBuffer)(const IntRect&);
    // All converters share this one signature, so that the table can hold any of them.
    decltype(&CopyInvertedPlane) convert;
    // Must match what the converter writes: GDI expects the colours already multiplied by alpha
    // when this is Premultiplied.
    PixelAlpha alpha;
};

/// For one plane, two, three and four.
constexpr PixmapFormat kPixmapFormats[] = {
    {&CDrawTools::GetGrayBuffer, CopyInvertedPlane, PixelAlpha::Ignored},
    {&CDrawTools::GetColorBuffer, GrayAlphaToPremultipliedBGRA, PixelAlpha::Premultiplied},
    {&CDrawTools::GetColorBuffer, PlanarRGBToBGRX, PixelAlpha::Ignored},
    {&CDrawTools::GetColorBuffer, RGBAToPremultipliedBGRA, PixelAlpha::Premultiplied},
};

/// A rectangle to read and the one that it is stretched into.
struct Transfer {
    IntRect from;
    IntRect to;

    bool IsEmpty() const { return from.IsEmpty() || to.IsEmpty(); }
    // One shorter side is enough: 10 by 10 into 20 by 5 counts as shrinking.
    bool Shrinks() const { return to.GetWidth() < from.GetWidth() || to.GetHeight() < from.GetHeight(); }
};

/// The part of a transfer for which the pixmap has 8-bit samples. The rest would show what a buffer last held.
Transfer ClipToPixmap(const Transfer& whole, const CPixmap& pixmap) {
    const IntRect from = whole.from.Intersection(pixmap.GetBounds());
    // At least one plane is required because callers use the plane count less one as an index.
    const bool hasBytes = pixmap.GetBitsPerSample() == CHAR_BIT && pixmap.GetPlaneCount() > 0;
    // An empty whole is refused before its width and height become divisors below.
    if (!hasBytes || from.IsEmpty() || whole.IsEmpty()) return {};

    // Edges are mapped in proportion to the whole transfer, so clipping does not change the scale.
    // With columns 0 to 20 asked of a pixmap 10 wide, for a target from 100 to 140, the right edge
    // 10 maps to 10 * 40 / 20 = 20, and the result covers 100 to 120.
    const auto mapX = [&](int x) { return ::MulDiv(x - whole.from.left, whole.to.GetWidth(), whole.from.GetWidth()); };
    const auto mapY = [&](int y) { return ::MulDiv(y - whole.from.top, whole.to.GetHeight(), whole.from.GetHeight()); };
    const IntRect to{mapX(from.left), mapY(from.top), mapX(from.right), mapY(from.bottom)};
    return {from, to.OffsetBy(whole.to.GetTopLeft())};
}

// Called while the arguments of the GDI call are evaluated, so the mode and the drawing state are
// settled before any pixel moves. HALFTONE averages the source pixels that shrinking merges;
// otherwise none are merged and the plain mode will do.
HDC PrepareToStretch(CSystemPort& port, const Transfer& transfer) {
    // In this order, because choosing HALFTONE spoils the brush origin.
    ::SetStretchBltMode(port.GetDeviceContext(), transfer.Shrinks() ? HALFTONE : BLACKONWHITE);
    return port.ResetDrawingState();
}

void Copy(CSystemPort& port, HDC source, const Transfer& transfer) {
    const auto& [from, to] = transfer;
    ::StretchBlt(PrepareToStretch(port, transfer), to.left, to.top, to.GetWidth(), to.GetHeight(), source, from.left,
                 from.top, from.GetWidth(), from.GetHeight(), SRCCOPY);
}

void Blend(CSystemPort& port, const CImage& source, const Transfer& transfer, PixelAlpha alpha) {
    const auto& [from, to] = transfer;
    const BLENDFUNCTION function{AC_SRC_OVER, 0, kOpaque, static_cast<BYTE>(alpha)};
    ::GdiAlphaBlend(PrepareToStretch(port, transfer), to.left, to.top, to.GetWidth(), to.GetHeight(),
                    source.GetDeviceContext(), from.left, from.top, from.GetWidth(), from.GetHeight(), function);
}

}  // namespace

void CSystemPort::DrawIcon(const CIcon& icon, const IntRect& rect) {
    // The system takes an extent of 0 for the icon's own.
    if (!icon.GetHandle() || rect.IsEmpty()) return;
    ::DrawIconEx(ResetDrawingState(), rect.left, rect.top, icon.GetHandle(), rect.GetWidth(), rect.GetHeight(), 0,
                 nullptr, DI_NORMAL);
}

// The rectangle has the icon's own size, so nothing is scaled.
void CSystemPort::DrawIconAt(const CIcon& icon, IntPoint point, const ImageAnchor& anchor) {
    DrawIcon(icon, anchor.Place(icon.GetSize(), point));
}

void CSystemPort::DrawBitmap(const CBitmap& bitmap, const IntRect& rect) {
    if (!bitmap.GetHandle()) return;
    const UniqueDeviceContext source{::CreateCompatibleDC(GetDeviceContext())};
    if (!source) return;

    // Declared after the context, and so destroyed before it: the bitmap is deselected before its
    // context is deleted.
    const SelectedObject selected{source.get(), bitmap.GetHandle()};
    Copy(*this, source.get(), {IntRect::At({}, MeasureBitmap(bitmap.GetHandle())), rect});
}

void CSystemPort::DrawBitmapAt(const CBitmap& bitmap, IntPoint point, const ImageAnchor& anchor) {
    DrawBitmap(bitmap, anchor.Place(bitmap.GetSize(), point));
}

void CSystemPort::DrawImage(const CResourceImage& image, const IntRect& rect) {
    // An image without a pixmap for this scale draws nothing.
    if (const auto* pixmap = image.GetPixmapForScale(ImageScale::Normal))
        DrawPixmap(*pixmap, pixmap->GetBounds(), rect);
}

void CSystemPort::DrawImageAt(const CResourceImage& image, IntPoint point, const ImageAnchor& anchor) {
    DrawImage(image, anchor.Place(image.GetSize(), point));
}

void CSystemPort::DrawImageMask(const CResourceImage& image, const IntRect& rect, const CFill& fill, MaskSense sense) {
    if (const auto* pixmap = image.GetPixmapForScale(ImageScale::Normal)) {
        DrawPixmapMask(*pixmap, pixmap->GetBounds(), rect, fill, sense);
    }
}

void CSystemPort::DrawImageMaskAt(const CResourceImage& image, IntPoint point, const CFill& fill, MaskSense sense,
                                  const ImageAnchor& anchor) {
    DrawImageMask(image, anchor.Place(image.GetSize(), point), fill, sense);
}

void CSystemPort::DrawPixmap(const CBasicPixmap& pixmap, const IntRect& source, const IntRect& destination) {
    const Transfer transfer = ClipToPixmap({source, destination}, pixmap);
    // Tested after clipping, because a thin source strip can round to nothing: one column of 100
    // stretched into 10 gives MulDiv(1, 10, 100) = 0. The upper bound on planes protects the table
    // lookup below.
    if (transfer.IsEmpty() || pixmap.GetPlaneCount() > std::ssize(kPixmapFormats)) return;

    const PixmapFormat& format = kPixmapFormats[pixmap.GetPlaneCount() - 1];
    // Conversion happens at the source's size from (0, 0); the stretch is left to the blend.
    const IntRect working = IntRect::At({}, transfer.from.GetSize());
    CImage& buffer = (TheDrawTools()->*format.getBuffer)(working);
    format.convert(pixmap, buffer.GetPixmap(), transfer.from, working);
    Blend(*this, buffer, {working, transfer.to}, format.alpha);
}

void CSystemPort::DrawPixmapMask(const CBasicPixmap& pixmap, const IntRect& source, const IntRect& destination,
                                 const CFill& fill, MaskSense sense) {
    const Transfer transfer = ClipToPixmap({source, destination}, pixmap);
    if (transfer.IsEmpty()) return;
    const IntRect& area = transfer.to;

    // Here scaling comes first, unlike in DrawPixmap, so the fill is painted at its final size and
    // is never stretched. The coverage has the destination's own coordinates, which lets one
    // rectangle serve every step below.
    CMemoryPixmap coverage{area, CHAR_BIT, 1, kMaskRowAlignment};
    // Counted from 0: plane 3 of a four-plane pixmap, and plane 0 of a single-plane one.
    const PlaneRange lastPlane{pixmap.GetPlaneCount() - 1, 1};
    ScalePixmapRect(coverage, pixmap, area, transfer.from, SampleKind::UInt8, kAllPlanes, lastPlane);
    if (sense == MaskSense::Inverted) InvertPixmapRect(coverage, area);

    CImage& buffer = TheDrawTools()->GetColorBuffer(area);
    // The fill has to be in the buffer before the coverage is multiplied into it; painted
    // afterwards, it would overwrite the result.
    buffer.FillRectWith(area, fill);
    PremultiplyBGRAByAlphaPlane(coverage, buffer.GetPixmap(), area, area);
    Blend(*this, buffer, {area, area}, PixelAlpha::Premultiplied);
}

void CSystemPort::Draw(const CGraphic& graphic) {
    graphic.Draw(*this);
}

CRegion CSystemPort::ScrollRect(const IntRect& rect, IntPoint delta) {
    // The same rectangle scrolls and clips, so pixels pushed past its edge are dropped and nothing
    // outside it changes. Scrolling 100 rows by -10 leaves the bottom 10 rows to be redrawn.
    const RECT area = ToNative(rect);
    CRegion uncovered;
    ::ScrollDC(ResetDrawingState(), delta.x, delta.y, &area, &area, uncovered.GetHandle(), nullptr);
    // GDI reports the region in the context's coordinates; callers get local ones. With the local
    // zero at (30, 20), an edge at 30 becomes 0.
    uncovered.Offset(-GetLocalZeroInContext());
    return uncovered;
}

// The source's context is used as it stands; only the target's drawing state is reset.
void CSystemPort::CopyFrom(const CSystemPort& port, const IntRect& source, const IntRect& destination) {
    Copy(*this, port.GetDeviceContext(), {source, destination});
}

void CSystemPort::CopyFromBuffered(const CSystemPort& port, const IntRect& source, const IntRect& destination) {
    // The buffer is addressed in destination coordinates, so the second copy has equal rectangles
    // and no stretching is done on the target itself.
    CImage& buffer = TheDrawTools()->GetCopyBuffer(destination);
    buffer.CopyFrom(port, source, destination);
    CopyFrom(buffer, destination, destination);
}

}  // namespace Orvix
