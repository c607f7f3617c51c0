/*
 * Creates a button look from a layout's properties, and uses such a look to size a pane and to
 * paint it. Measuring makes a graphic of its own for the one call, while drawing works on a
 * graphic that the caller keeps.
 */
#include "controls/drawn_buttons/pane_button_graphic.h"

#include "drawing/graphics/button_graphic_registry.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"
#include "windows/views/pane.h"

namespace Orvix {
namespace {

constexpr TextReader ReadButtonStyleClass{"button_style_class"};

}  // namespace

std::unique_ptr<CButtonGraphic> CreateButtonGraphicForPane(const CViewBuildContext& context) {
    // A class name wins, and "button_style" is then not read.
    if (const CStr className = ReadButtonStyleClass(context, {}); !className.IsEmpty()) {
        return CreateButtonGraphicByName(className.GetBytes());
    }
    return CreateButtonGraphic(ReadButtonStyle(context, kButtonStyle_Default));
}

Insets GetPaneButtonContentOffset(const CViewBuildContext& context) {
    return CreateButtonGraphicForPane(context)->GetContentOffset();
}

void MeasureButtonGraphicFrame(CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    if (attributes.width && attributes.height) return;
    const std::unique_ptr<CButtonGraphic> graphic = CreateButtonGraphicForPane(context);
    const Insets margins = graphic->GetMargins();
    const int width = ReadInteriorWidth(context, graphic->GetContentMinimumWidth());
    const int height = ReadInteriorHeight(context, graphic->GetContentMinimumHeight());
    // Each side is filled in on its own, so one that the layout gives is kept. An interior width
    // of 40 with margins of 5 left and right gives 50.
    attributes.width = attributes.width.value_or(width + margins.left + margins.right);
    attributes.height = attributes.height.value_or(height + margins.top + margins.bottom);
}

std::optional<IntRect> DrawPaneInButtonGraphic(CPane& pane, CButtonGraphic* graphic, const CDrawArea& area) {
    // A missing graphic yields an empty face, so the test below covers both cases and the graphic
    // can be used after it.
    const IntRect face = graphic ? graphic->GetContentOffset().GetInterior(pane.GetBounds()) : IntRect{};
    if (face.IsEmpty()) {
        pane.DrawUnderlay(area);
        return std::nullopt;
    }
    graphic->SetRect(face);
    const IntRect content = graphic->GetContentRect();
    // A transparent look needs the underlay behind it as well; an opaque one needs it just outside
    // the face.
    if (graphic->IsTransparent()) {
        pane.DrawUnderlay(area);
    } else if (const CDrawArea outside{area.GetPort(), area.GetRegion() - CRegion{face}};
               !outside.GetRegion().IsEmpty()) {
        pane.DrawUnderlay(outside);
    }
    area.GetPort().Draw(*graphic);
    return content;
}

}  // namespace Orvix
