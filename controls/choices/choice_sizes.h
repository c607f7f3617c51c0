// The sizes that the pop-up choice and the combo box share.
#pragma once

#include "drawing/ports/font_info.h"
#include "layout/vocabulary/view_constants.h"

#include <cstdint>

namespace Orvix {

class CView;
class CViewBuildContext;

/// Both are targets, bullseyes and tab stops whatever the layout says.
inline constexpr ViewOptions kChoiceViewOptions = kView_Target | kView_Bullseye | kView_TabStop;

/// The entries that a dropped list shows when the layout says nothing.
inline constexpr std::int32_t kDefaultMaxItems = 32;
/// The width that a layout gives without "pad_width".
inline constexpr std::int32_t kLayoutWidth = 54;
/// What a field adds to the width of its text: the arrow's column and the margins.
inline constexpr std::int32_t kArrowColumnAndMargins = 22;
/// What a closed field adds to the height of a line of text; an editable one adds less.
inline constexpr std::int32_t kFieldLinePadding = 8;
inline constexpr std::int32_t kEditLinePadding = 6;

inline std::int32_t LineHeight(const CFontInfo& info) {
    return info.ascent + info.descent + info.leading;
}

/// Fills in an unset width and height from "pad_width", "pad_height" and "control_font", then adds the cushions.
void MeasureChoiceForLayout(CView& root, CViewBuildContext& context, std::int32_t linePadding);

}  // namespace Orvix
