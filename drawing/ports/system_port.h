#pragma once

#include "core/geometry/insets.h"
#include "core/text/str.h"
#include "drawing/ports/font_info.h"
#include "drawing/ports/graphics_port.h"
#include "drawing/ports/image_anchor.h"
#include "drawing/ports/text_options.h"

namespace Orvix {

class CBasicPixmap;
class CBitmap;
class CGraphic;
class CIcon;
class CResourceImage;

/// The fills of a border's four sides; null leaves a side unpainted.
struct SideFills {
    const CFill* left = nullptr;
    const CFill* top = nullptr;
    const CFill* right = nullptr;
    const CFill* bottom = nullptr;
};

/// The same for a border whose corners are painted apart from its sides.
struct BandFills {
    const CFill* left = nullptr;
    const CFill* topLeft = nullptr;
    const CFill* top = nullptr;
    const CFill* topRight = nullptr;
    const CFill* right = nullptr;
    const CFill* bottomRight = nullptr;
    const CFill* bottom = nullptr;
    const CFill* bottomLeft = nullptr;
};

/// Which sides of a border are painted last, and so own the top-right and the bottom-left corner.
enum class CornerRule { BottomRightOver, TopLeftOver };

/// Whether a mask lets the fill through where its samples are high, or where they are low.
enum class MaskSense { Normal, Inverted };

/// Everything that the framework draws, over GDI. An operation whose name ends in "With" is given its paint and makes
/// that the port's current one; its twin without the ending uses the current one.
class CSystemPort : public CGraphicsPort {
public:
    // Lines include both ends, and leave the pen position at the second.

    IntPoint GetPenPosition() const { return fPenPosition; }
    void MoveTo(IntPoint point) { fPenPosition = point; }
    void LineTo(IntPoint point) { DrawLine(fPenPosition, point); }
    void LineBy(IntPoint delta) { LineTo(fPenPosition + delta); }
    void DrawLine(IntPoint from, IntPoint to) { DrawLineWith(from, to, GetPen()); }
    void DrawLineWith(IntPoint from, IntPoint to, const CPen& pen);

    // Rectangles. A frame without a fill runs through the column `right` and the row `bottom`.

    void FillRect(const IntRect& rect) { FillRectWith(rect, GetFill()); }
    void FillRectWith(const IntRect& rect, const CFill& fill) { DrawRect(rect, {.fill = &fill}); }
    void FrameRect(const IntRect& rect) { FrameRectWith(rect, GetPen()); }
    void FrameRectWith(const IntRect& rect, const CPen& pen) { DrawRect(rect, {.pen = &pen}); }
    void FillAndFrameRect(const IntRect& rect) { FillAndFrameRectWith(rect, GetFill(), GetPen()); }
    void FillAndFrameRectWith(const IntRect& rect, const CFill& fill, const CPen& pen) {
        DrawRect(rect, {&fill, &pen});
    }
    void EraseRect(const IntRect& rect) { EraseRectWith(rect, GetBackFill()); }
    void EraseRectWith(const IntRect& rect, const CFill& backFill) { DrawRect(rect, Erasing(backFill)); }
    void InvertRect(const IntRect& rect) { DrawRect(rect, Inverting()); }

    // Ovals begin one pixel above and left of their rectangle, unless they are framed with a cosmetic pen.

    void FillOval(const IntRect& rect) { FillOvalWith(rect, GetFill()); }
    void FillOvalWith(const IntRect& rect, const CFill& fill) { DrawOval(rect, {.fill = &fill}); }
    void FrameOval(const IntRect& rect) { FrameOvalWith(rect, GetPen()); }
    void FrameOvalWith(const IntRect& rect, const CPen& pen) { DrawOval(rect, {.pen = &pen}); }
    void FillAndFrameOval(const IntRect& rect) { FillAndFrameOvalWith(rect, GetFill(), GetPen()); }
    void FillAndFrameOvalWith(const IntRect& rect, const CFill& fill, const CPen& pen) {
        DrawOval(rect, {&fill, &pen});
    }
    void EraseOval(const IntRect& rect) { EraseOvalWith(rect, GetBackFill()); }
    void EraseOvalWith(const IntRect& rect, const CFill& backFill) { DrawOval(rect, Erasing(backFill)); }
    void InvertOval(const IntRect& rect) { DrawOval(rect, Inverting()); }

    // Rounded rectangles. `oval` is the size of the oval that shapes the corners; a negative height means its width.

    void FillRoundRect(const IntRect& rect, IntPoint oval) { FillRoundRectWith(rect, GetFill(), oval); }
    void FillRoundRectWith(const IntRect& rect, const CFill& fill, IntPoint oval) {
        DrawRoundRect(rect, {.fill = &fill}, oval);
    }
    void FrameRoundRect(const IntRect& rect, IntPoint oval) { FrameRoundRectWith(rect, GetPen(), oval); }
    void FrameRoundRectWith(const IntRect& rect, const CPen& pen, IntPoint oval) {
        DrawRoundRect(rect, {.pen = &pen}, oval);
    }
    void FillAndFrameRoundRect(const IntRect& rect, IntPoint oval) {
        FillAndFrameRoundRectWith(rect, GetFill(), GetPen(), oval);
    }
    void FillAndFrameRoundRectWith(const IntRect& rect, const CFill& fill, const CPen& pen, IntPoint oval) {
        DrawRoundRect(rect, {&fill, &pen}, oval);
    }
    void EraseRoundRect(const IntRect& rect, IntPoint oval) { EraseRoundRectWith(rect, GetBackFill(), oval); }
    void EraseRoundRectWith(const IntRect& rect, const CFill& backFill, IntPoint oval) {
        DrawRoundRect(rect, Erasing(backFill), oval);
    }
    void InvertRoundRect(const IntRect& rect, IntPoint oval) { DrawRoundRect(rect, Inverting(), oval); }

    // Regions. The frame lies inside, as wide and as high as the pen.

    void FillRegion(const CRegion& region) { FillRegionWith(region, GetFill()); }
    void FillRegionWith(const CRegion& region, const CFill& fill) { DrawRegion(region, {.fill = &fill}); }
    void FrameRegion(const CRegion& region) { FrameRegionWith(region, GetPen()); }
    void FrameRegionWith(const CRegion& region, const CPen& pen) { DrawRegion(region, {.pen = &pen}); }
    void FillAndFrameRegion(const CRegion& region) { FillAndFrameRegionWith(region, GetFill(), GetPen()); }
    void FillAndFrameRegionWith(const CRegion& region, const CFill& fill, const CPen& pen) {
        DrawRegion(region, {&fill, &pen});
    }
    void EraseRegion(const CRegion& region) { EraseRegionWith(region, GetBackFill()); }
    void EraseRegionWith(const CRegion& region, const CFill& backFill) { DrawRegion(region, Erasing(backFill)); }
    void InvertRegion(const CRegion& region) { DrawRegion(region, Inverting()); }

    // Borders: what lies between a rectangle and its interior.

    void FrameBands(const IntRect& rect, const Insets& insets, const BandFills& fills);
    void FrameSides(const IntRect& rect, const Insets& insets, const SideFills& fills,
                    CornerRule rule = CornerRule::BottomRightOver);
    void FillFrame(const IntRect& rect, const Insets& insets, const CFill& fill);

    // Measuring text. Whatever is given a font makes it the current one.

    CFontInfo GetFontInfo() { return GetFontInfo(GetFont()); }
    CFontInfo GetFontInfo(const CFont& font);
    /// The width of one line.
    int MeasureText(const CStr& text, TextFlags flags = {}) { return MeasureTextWith(text, GetFont(), flags); }
    int MeasureTextWith(const CStr& text, const CFont& font, TextFlags flags = {});
    /// The size of one line or, with kText_Wrap, of as many as `widthLimit` makes of the text.
    IntPoint MeasureTextBox(const CStr& text, const CFont& font, int widthLimit, TextFlags flags = {});
    /// The text, shortened if need be to leave a pixel free at either end of `width`.
    [[nodiscard]] CStr FitText(const CStr& text, int width, TextTrim trim, TextFlags flags = {}) {
        return FitTextWith(text, GetFont(), width, trim, flags);
    }
    [[nodiscard]] CStr FitTextWith(const CStr& text, const CFont& font, int width, TextTrim trim, TextFlags flags = {});

    // Drawing text.

    void DrawTextAt(const CStr& text, IntPoint point, TextAlign alignX, TextAnchor anchorY, TextFlags flags = {}) {
        DrawTextAtWith(text, point, GetFont(), alignX, anchorY, flags);
    }
    void DrawTextAtWith(const CStr& text, IntPoint point, const CFont& font, TextAlign alignX, TextAnchor anchorY,
                        TextFlags flags = {});
    /// One line, clipped to the rectangle.
    void DrawTextInRect(const CStr& text, const IntRect& rect, TextAlign alignX, TextAlign alignY,
                        TextFlags flags = {}) {
        DrawTextInRectWith(text, rect, GetFont(), alignX, alignY, flags);
    }
    void DrawTextInRectWith(const CStr& text, const IntRect& rect, const CFont& font, TextAlign alignX,
                            TextAlign alignY, TextFlags flags = {});
    void DrawWrappedText(const CStr& text, const IntRect& rect, TextAlign alignX, TextFlags flags = {}) {
        DrawWrappedTextWithFont(text, rect, GetFont(), alignX, flags);
    }
    void DrawWrappedTextWithFont(const CStr& text, const IntRect& rect, const CFont& font, TextAlign alignX,
                                 TextFlags flags = {}) {
        DrawWrappedTextWith(text, rect, font, GetBackFill(), alignX, flags);
    }
    /// Broken into lines as MeasureTextBox breaks it for the rectangle's width, and clipped to the rectangle.
    void DrawWrappedTextWith(const CStr& text, const IntRect& rect, const CFont& font, const CFill& backFill,
                             TextAlign alignX, TextFlags flags = {});

    // Pictures are stretched to a rectangle, and keep their size at a point. An empty one draws nothing.

    void DrawIcon(const CIcon& icon, const IntRect& rect);
    void DrawIconAt(const CIcon& icon, IntPoint point, const ImageAnchor& anchor = kAnchor_TopLeft);
    void DrawBitmap(const CBitmap& bitmap, const IntRect& rect);
    void DrawBitmapAt(const CBitmap& bitmap, IntPoint point, const ImageAnchor& anchor = kAnchor_TopLeft);
    void DrawImage(const CResourceImage& image, const IntRect& rect);
    void DrawImageAt(const CResourceImage& image, IntPoint point, const ImageAnchor& anchor = kAnchor_TopLeft);
    void DrawImageMask(const CResourceImage& image, const IntRect& rect, const CFill& fill,
                       MaskSense sense = MaskSense::Normal);
    void DrawImageMaskAt(const CResourceImage& image, IntPoint point, const CFill& fill,
                         MaskSense sense = MaskSense::Normal, const ImageAnchor& anchor = kAnchor_TopLeft);
    /// Takes 8-bit grey or RGB, each with or without a plane of alpha, and draws nothing of any other pixmap.
    void DrawPixmap(const CBasicPixmap& pixmap, const IntRect& source, const IntRect& destination);
    /// Paints the fill through the last plane of an 8-bit pixmap.
    void DrawPixmapMask(const CBasicPixmap& pixmap, const IntRect& source, const IntRect& destination,
                        const CFill& fill, MaskSense sense = MaskSense::Normal);
    /// Not virtual, for the same reason as GetBounds.
    void Draw(const CGraphic& graphic);

    // Moving pixels.

    /// Answers the part of the rectangle that must be drawn anew.
    CRegion ScrollRect(const IntRect& rect, IntPoint delta);
    void CopyFrom(const CSystemPort& port, const IntRect& source, const IntRect& destination);
    /// Stretches off screen first.
    void CopyFromBuffered(const CSystemPort& port, const IntRect& source, const IntRect& destination);

protected:
    CSystemPort() = default;

private:
    /// A shape has a fill, a pen or both.
    struct ShapePaint {
        const CFill* fill = nullptr;
        const CPen* pen = nullptr;
        bool isBackFill = false;
    };

    static ShapePaint Erasing(const CFill& backFill) { return {.fill = &backFill, .isBackFill = true}; }
    static ShapePaint Inverting();

    HDC SelectPaint(const ShapePaint& paint);
    HDC SelectCurvePaint(const ShapePaint& paint);
    void StrokeLine(IntPoint from, IntPoint to, const CPen& pen);
    void DrawRect(const IntRect& rect, const ShapePaint& paint);
    void DrawOval(const IntRect& rect, const ShapePaint& paint);
    void DrawRoundRect(const IntRect& rect, const ShapePaint& paint, IntPoint oval);
    void DrawRegion(const CRegion& region, const ShapePaint& paint);

    void ChooseTextColor(TextFlags flags);

    IntPoint fPenPosition;
};

}  // namespace Orvix
