#include "drawing/theme/styled_drop_down_field.h"

#include "drawing/ports/system_port.h"
#include "drawing/theme/visual_style.h"

#include <vssym32.h>

namespace Orvix {
namespace {

constexpr std::int32_t kButtonWidth = 18;

int ButtonStateOf(DropDownFieldState state) {
    if (!state.live) return CBXS_DISABLED;
    if (state.pressed) return CBXS_PRESSED;
    if (state.hot) return CBXS_HOT;
    return CBXS_NORMAL;
}

}  // namespace

bool DrawStyledDropDownField(HWND window, CSystemPort& port, const IntRect& frame, DropDownFieldState state) {
    const CVisualStyle edit = CVisualStyle::Open(window, VSCLASS_EDIT);
    const CVisualStyle combo = CVisualStyle::Open(window, VSCLASS_COMBOBOX);
    if (!edit.IsOpen() || !combo.IsOpen()) return false;

    edit.DrawBackground(port.ResetDrawingState(), EP_EDITTEXT, state.live ? ETS_NORMAL : ETS_DISABLED, frame);
    const IntRect button{frame.right - kButtonWidth, frame.top + 1, frame.right - 1, frame.bottom - 1};
    combo.DrawBackground(port.ResetDrawingState(), CP_DROPDOWNBUTTON, ButtonStateOf(state), button);
    return true;
}

}  // namespace Orvix
