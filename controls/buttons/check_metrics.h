// What native check boxes and radio buttons share: their box and their check state.
#pragma once

#include "core/platform/win32.h"
#include "drawing/graphics/button_constants.h"

namespace Orvix {

class CView;
class CViewBuildContext;

/// Fills in a check box's or radio button's width and height where the layout gives none, at the present scale.
void MeasureCheckLayout(CView& root, CViewBuildContext& context);

/// kOff without a native control.
ButtonValue NativeCheckState(HWND native);
/// Touches the native control only when its state differs.
void SetNativeCheckState(HWND native, ButtonValue value);

}  // namespace Orvix
