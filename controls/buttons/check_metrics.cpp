/*
 * Measures check boxes and radio buttons for a layout, and reads and writes the check state that
 * their native controls hold. The measuring fills in just the dimensions that the layout left
 * open, from the label and the metrics of CCheckButton. The state functions translate between
 * ButtonValue and the BST_ codes and accept a null handle.
 */
#include "controls/buttons/check_metrics.h"

#include "controls/buttons/check_button.h"
#include "controls/buttons/display_scale.h"
#include "controls/buttons/system_button.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"

namespace Orvix {

void MeasureCheckLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    // Read once, so that width and height use the same scale even if the setting changes in
    // between.
    const double scale = DisplayScaleFactor();
    if (!attributes.width) {
        const CStr label = ReadLabel(context).Localized();
        const std::int32_t labelWidth =
            root.GetPort().MeasureTextWith(label, ReadControlFont(context), kText_Mnemonics);
        attributes.width = ReadPadWidth(context, 0) + labelWidth + CCheckButton::LabelOffset(scale);
    }
    if (!attributes.height) attributes.height = ReadPadHeight(context, 0) + CCheckButton::ScaledHeight(scale);
}

ButtonValue NativeCheckState(HWND native) {
    if (!native) return kOff;
    switch (::SendMessageW(native, BM_GETCHECK, 0, 0)) {
        case BST_CHECKED: return kOn;
        case BST_INDETERMINATE: return kNeutral;
        default: return kOff;
    }
}

void SetNativeCheckState(HWND native, ButtonValue value) {
    if (!native || NativeCheckState(native) == value) return;
    WPARAM state = BST_UNCHECKED;
    if (value == kOn) state = BST_CHECKED;
    if (value == kNeutral) state = BST_INDETERMINATE;
    ::SendMessageW(native, BM_SETCHECK, state, 0);
}

}  // namespace Orvix
