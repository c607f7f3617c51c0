/*
 * Settles the layout size of both kinds of list before the pane's own measuring, keeping a width
 * or height already set.
 */
#include "controls/choices/choice_sizes.h"

#include "drawing/ports/system_port.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/pane.h"

namespace Orvix {

void MeasureChoiceForLayout(CView& root, CViewBuildContext& context, std::int32_t linePadding) {
    LayoutAttributes& attributes = context.GetAttributes();
    // Without a width, a "pad_width" of 10 gives 10 + 54 = 64.
    if (!attributes.width) attributes.width = ReadPadWidth(context, 0) + kLayoutWidth;
    if (!attributes.height) {
        const CFontInfo info = root.GetPort().GetFontInfo(ReadControlFont(context));
        attributes.height = LineHeight(info) + linePadding + ReadPadHeight(context, 0);
    }
    CPane::MeasureForLayout(root, context);
}

}  // namespace Orvix
