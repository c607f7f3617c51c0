#include "controls/drawn_buttons/button.h"

#include "controls/drawn_buttons/pane_button_graphic.h"
#include "drawing/graphics/button_graphic_registry.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

namespace Orvix {
namespace {

/// The size of a button without a look.
constexpr IntPoint kBareSize{16, 16};

Insets SumOf(const Insets& a, const Insets& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

IntRect ReadButtonFrame(const CViewBuildContext& context, const CView& parent) {
    return GetPaneButtonContentOffset(context).GetOuter(ReadFrameInterior(context, &parent));
}

}  // namespace

CButton::CButton(CView& parent, const CViewBuildContext& context)
    : CCustomButton(parent, context, ReadButtonFrame(context, parent), ReadViewOptions(context),
                    ReadViewBinding(context), ReadViewId(context, {}), ReadButtonKind(context, kPushButton),
                    ReadButtonValue(context, kOff)),
      fGraphic(CreateButtonGraphicForPane(context)),
      fStyle(ReadButtonStyle(context, kButtonStyle_Default)) {}

CButton::CButton(CView& parent, const IntRect& frame, ViewBinding binding, ViewOptions options, CObjID id,
                 ButtonKind kind, ButtonValue value, ButtonStyle style)
    : CCustomButton(parent, GetButtonStyleContentOffset(style).GetOuter(frame), options, binding, id, kind, value),
      fGraphic(CreateButtonGraphic(style)),
      fStyle(style) {}

CButton::~CButton() {
    // The children go before the look.
    Close();
}

void CButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureButtonGraphicFrame(context);
    CCustomButton::MeasureForLayout(root, context);
}

Insets CButton::GetLookInsets() const {
    return fGraphic ? SumOf(fGraphic->GetMargins(), fGraphic->GetContentOffset()) : Insets{};
}

IntPoint CButton::GetMinimumSize() const {
    if (!fGraphic) return kBareSize;
    const IntPoint content{fGraphic->GetContentMinimumWidth(), fGraphic->GetContentMinimumHeight()};
    return GetLookInsets().GetOuter(IntRect::At({}, content)).GetSize();
}

void CButton::OnDraw(const CDrawArea& area) {
    if (fGraphic) {
        fGraphic->SetStateFromFlags(GetImageConditions());
        fGraphic->SetValue(GetValue());
    }
    if (const std::optional content = DrawPaneInButtonGraphic(*this, fGraphic.get(), area)) {
        DrawButtonContent(area.GetPort(), *content);
    }
}

}  // namespace Orvix
