// The look of a drawn button that a layout describes.
#pragma once

#include "drawing/graphics/button_graphic.h"

#include <memory>

namespace Orvix {

class CViewBuildContext;

/// The look that "button_style_class" names among the registered ones, else that of "button_style". The caller owns
/// it.
std::unique_ptr<CButtonGraphic> CreateButtonGraphicForPane(const CViewBuildContext& context);
/// Where that look puts the face inside the button's frame.
Insets GetPaneButtonContentOffset(const CViewBuildContext& context);
/// For measuring a pane drawn in that look: gives the layout a width and height where it has none, those of the
/// interior ("interior_width", "interior_height", else the look's least content) with the look's margins around it.
void MeasureButtonGraphicFrame(CViewBuildContext& context);

}  // namespace Orvix
