/*
 * Shows a single picture centred inside an optional frame. The size is settled before construction
 * by MeasureForLayout, which adds the frame's margins to an interior size, and drawing later
 * subtracts the same margins through the content frame. Replacing the picture repaints the pane
 * but does not resize it.
 */
#include "panes/frames/static_image.h"

#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"

namespace Orvix {
namespace {

constexpr std::int32_t kDefaultInteriorSize = 32;

}  // namespace

void CStaticImage::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width || !attributes.height) {
        const FrameKind style = static_cast<FrameKind>(ReadFrameStyle(context, kFrameEmpty));
        const IntRect sizes = ReadFrameSize(context, {});
        const Insets margins = GetMarginsFor(style, {sizes.left, sizes.top, sizes.right, sizes.bottom});
        // A width given by the layout is kept. Otherwise, with margins of 2 on both sides and no
        // interior width, the result is 32 + 2 + 2 = 36.
        attributes.width =
            attributes.width.value_or(ReadInteriorWidth(context, kDefaultInteriorSize) + margins.left + margins.right);
        attributes.height = attributes.height.value_or(ReadInteriorHeight(context, kDefaultInteriorSize) + margins.top +
                                                       margins.bottom);
    }
    // This comes last because the frame pane would otherwise fill a missing size with its bands
    // alone, leaving no interior.
    CFramePane::MeasureForLayout(root, context);
}

CStaticImage::CStaticImage(CView& parent, const CViewBuildContext& context)
    : CFramePane(parent, context), fImage(ReadIcon(context)) {
    // The image follows the window's activation.
    SetInvalidOnActivate(true);
}

void CStaticImage::SetImage(const CStateImageSetRef& image, Repaint when) {
    fImage = image;
    Redraw(when);
}

IntPoint CStaticImage::GetMinimumSize() const {
    const Insets margins = GetFrameMargins();
    const IntPoint image = fImage.GetSize();
    return {image.x + margins.left + margins.right, image.y + margins.top + margins.bottom};
}

void CStaticImage::DrawFrameInterior(const CDrawArea& area) {
    DrawUnderlay(area);
    const CResourceImage image = fImage.GetImageForState({.enabled = IsEnabled(), .active = IsActive()});
    if (image.IsEmpty()) return;
    const IntRect interior = GetConvertedContentFrame(kInterior_FrameInterior);
    const IntPoint size = image.GetSize();
    // The division drops the fraction towards zero. An interior 33 wide and a picture 20 wide give
    // an offset of 6, with 7 pixels left on the right; a picture 42 wide gives -4 and overhangs by
    // 4 and 5.
    const IntPoint corner{interior.left + (interior.GetWidth() - size.x) / 2,
                          interior.top + (interior.GetHeight() - size.y) / 2};
    area.GetPort().DrawImage(image, IntRect::At(corner, size));
}

}  // namespace Orvix
