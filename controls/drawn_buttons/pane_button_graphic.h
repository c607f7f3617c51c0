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

}  // namespace Orvix
