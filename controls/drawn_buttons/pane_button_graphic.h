// The look of a drawn button that a layout describes.
#pragma once

#include "drawing/graphics/button_graphic.h"

#include <memory>
#include <optional>

namespace Orvix {

class CDrawArea;
class CPane;
class CViewBuildContext;

/// The look that "button_style_class" names among the registered ones, else that of "button_style". The caller owns
/// it.
std::unique_ptr<CButtonGraphic> CreateButtonGraphicForPane(const CViewBuildContext& context);
/// Where that look puts the face inside the button's frame.
Insets GetPaneButtonContentOffset(const CViewBuildContext& context);
/// For measuring a pane drawn in that look: gives the layout a width and height where it has none, those of the
/// interior ("interior_width", "interior_height", else the look's least content) with the look's margins around it.
void MeasureButtonGraphicFrame(CViewBuildContext& context);
/// Draws a pane in a button look whose state the caller has set. The face is the pane's bounds less the look's content
/// offset; the look is drawn over it, and the pane's underlay wherever the look leaves it showing. With no look, or an
/// empty face, the whole area is underlay and the answer is none; else the look's content rectangle, for the pane to
/// draw its own content in.
std::optional<IntRect> DrawPaneInButtonGraphic(CPane& pane, CButtonGraphic* graphic, const CDrawArea& area);

}  // namespace Orvix
