/*
 * Ties a button to one tool of a set and lets the set decide whether it is on. The constructor
 * finds the set, attaches, learns its tool and takes its first value from Refresh. A press runs
 * the item's hook, then Clicked, which passes the choice to the set and leaves the button's own
 * value alone; the value changes when Update compares the set's current tool with the button's.
 * The pointers to set, tool and variant are not owned, and ForgetToolSet clears them together.
 */
#include "controls/drawn_buttons/tool_button.h"

#include "core/ids/standard_ids.h"
#include "drawing/ports/system_port.h"
#include "drawing/theme/visual_style.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

constexpr IntPoint kDefaultSize{24, 20};
/// Where the image's corner lies from the button's, raised and sunk in.
constexpr IntPoint kRaisedImageOffset{1, 1};
constexpr IntPoint kSunkenImageOffset{2, 2};

/// The style's look of the button, over the background; false when the window has no such style.
bool DrawStyled(const CView& view, CSystemPort& port, const IntRect& rect, int state) {
    const CWindow* const window = view.GetWindow();
    if (!window) return false;
    const CVisualStyle style = CVisualStyle::Open(window->GetWindowHandle(), VSCLASS_TOOLBAR);
    if (!style.IsOpen()) return false;
    // The background goes down first, because a themed toolbar button can leave parts of its
    // rectangle unpainted.
    port.FillRectWith(rect, TheDrawTools()->GetBackgroundFill());
    style.DrawBackground(port.ResetDrawingState(), TP_BUTTON, state, rect);
    return true;
}

/// A one-pixel bevel around a face.
void DrawBevel(CSystemPort& port, const IntRect& rect, const CFill& topLeft, const CFill& bottomRight,
               const CFill& face) {
    // For a button of 24 by 20 the face is 22 by 18, and the frame fills the pixel around it.
    port.FillRectWith(rect.InsetBy(1, 1), face);
    port.FrameSides(rect, Insets::Uniform(1),
                    {.left = &topLeft, .top = &topLeft, .right = &bottomRight, .bottom = &bottomRight});
}

}  // namespace

void CToolButton::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    // These defaults must be set before the base class measures, which would give an unset side
    // 16.
    attributes.width = attributes.width.value_or(kDefaultSize.x);
    attributes.height = attributes.height.value_or(kDefaultSize.y);
    CCustomButton::MeasureForLayout(root, context);
}

CToolButton::CToolButton(CView& parent, const CViewBuildContext& context)
    : CCustomButton(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context),
                    ReadViewBinding(context), ReadViewId(context, {}), kRadioButton, kOff),
      fToolSet(FindToolSet(ReadToolSet(context, CObjID{kId_DefaultToolSet}))) {
    // Without a set the tool and variant stay null, which the other methods take as nothing to
    // show or choose.
    if (!fToolSet) return;
    fToolSet->Attach(*this);
    const ToolChoice choice = fToolSet->FindTool(GetId());
    fTool = choice.tool;
    fVariant = choice.variant;
    // Comes after the tool and variant are stored, since Update compares against them. Passing
    // false avoids painting a button that is still being built.
    Refresh(false);
}

CToolButton::~CToolButton() {
    // Leaves the set's list before the button is torn down, so that a refresh cannot reach it. The
    // pointer is null if the set went first.
    if (fToolSet) fToolSet->Detach(*this);
    Close();
}

void CToolButton::ForgetToolSet(const CToolSet& set) {
    // A notice from some other set changes nothing.
    if (&set != fToolSet) return;
    fToolSet = nullptr;
    fTool = nullptr;
    fVariant = nullptr;
}

CToolItem* CToolButton::GetCurrentItem() const {
    if (!fTool) return nullptr;
    // A button for one variant keeps showing that variant, while one for the whole tool follows
    // the tool's current variant.
    if (fVariant) return fVariant;
    CToolItem* const variant = fTool->GetCurrentVariant();
    return variant ? variant : fTool;
}

const CStateImageSetRef& CToolButton::GetCurrentImages() const {
    // Static because the method returns a reference, which must outlive the call.
    static const CStateImageSetRef none;
    const CToolItem* const item = GetCurrentItem();
    return item ? item->GetStateImages() : none;
}

void CToolButton::Update(const CTool* tool, const CToolItem* variant, bool redraw) {
    // The test of fTool keeps a button without a tool off even when the set's current tool is null
    // too. A button for the whole tool is on with any variant of it; one for a variant needs that
    // variant as well.
    const bool on = fTool && tool == fTool && (!fVariant || fVariant == variant);
    const ButtonValue value = on ? kOn : kOff;
    // An unchanged value ends here, so a refresh of the whole set paints just the buttons that
    // switch.
    if (value == GetValue()) return;
    SetValue(value);
    if (redraw) UpdateVisibleNow();
}

void CToolButton::Refresh(bool redraw) {
    if (fToolSet) Update(fToolSet->GetCurrentTool(), fToolSet->GetCurrentVariant(), redraw);
}

void CToolButton::Clicked(CModifierKeys /*modifiers*/, double /*time*/) {
    if (!fToolSet || !fTool) return;
    // The variant may still be null here, which stands for the tool as a whole.
    fToolSet->Choose({fTool, fVariant ? fVariant : fTool->GetCurrentVariant()});
}

// ---- The mouse ----

void CToolButton::OnPrimaryDown(const CMouseEventInfo& event) {
    PressAtOnce(event);
}

void CToolButton::OnContextDown(const CMouseEventInfo& event) {
    PressAtOnce(event);
}

void CToolButton::PressAtOnce(const CMouseEventInfo& event) {
    // A button that cannot be used runs neither the hook nor the click.
    if (!IsActive() || !IsEnabled()) return;
    // The hook may delete the button.
    const WeakRef<CMessenger> self{this};
    if (CToolItem* const item = GetCurrentItem()) item->OnButtonDown(*this, event);
    if (self) Clicked(event.fModifiers, event.fTime);
}

bool CToolButton::OnPrimaryMultiClick(const CMouseEventInfo& /*event*/, std::uint32_t count) {
    CToolItem* const item = GetCurrentItem();
    return item && item->OnClickCount(count);
}

// ---- Drawing ----

CResourceImage CToolButton::GetShownImage(bool rollover) const {
    // Enabled and active are fixed at true because OnDraw sends the other cases to DrawDisabled.
    return GetCurrentImages().GetImageForState({.enabled = true, .active = true, .rollover = rollover});
}

void CToolButton::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect rect = GetBounds();
    const bool rollover = GetFlags().Has(kButton_Rollover);
    // Tested first, so a disabled button that is on gets the disabled look.
    if (!IsActive() || !IsEnabled()) {
        DrawDisabled(port, rect);
    } else if (GetValue() == kOn || GetFlags().Has(kButton_Pressed)) {
        DrawSelected(port, rect, rollover);
    } else {
        DrawNormal(port, rect, rollover);
    }
}

void CToolButton::DrawNormal(CSystemPort& port, const IntRect& rect, bool rollover) {
    CDrawTools& tools = *TheDrawTools();
    if (!DrawStyled(*this, port, rect, rollover ? TS_HOT : TS_NORMAL)) {
        // Without a style, the bevel appears just under the pointer; otherwise the button is flat.
        if (rollover) {
            DrawBevel(port, rect, tools.GetHighlightFill(), tools.GetDarkShadowFill(), tools.GetFaceFill());
        } else {
            port.FillRectWith(rect, tools.GetBackgroundFill());
        }
    }
    port.DrawImageAt(GetShownImage(rollover), rect.GetTopLeft() + kRaisedImageOffset);
}

void CToolButton::DrawSelected(CSystemPort& port, const IntRect& rect, bool rollover) {
    CDrawTools& tools = *TheDrawTools();
    int state = rollover ? TS_HOTCHECKED : TS_CHECKED;
    // Pressed overrides both checked states.
    if (GetFlags().Has(kButton_Pressed)) state = TS_PRESSED;
    if (!DrawStyled(*this, port, rect, state)) {
        // The dark fill is at the top left here, the reverse of DrawNormal's bevel, which makes
        // the button look sunk in. The image also moves one pixel right and down.
        DrawBevel(port, rect, tools.GetBlackFill(), tools.GetShadowFill(),
                  rollover ? tools.GetFaceFill() : tools.GetWindowFill());
    }
    port.DrawImageAt(GetShownImage(rollover), rect.GetTopLeft() + kSunkenImageOffset);
}

void CToolButton::DrawDisabled(CSystemPort& port, const IntRect& rect) {
    if (!DrawStyled(*this, port, rect, TS_DISABLED)) port.FillRectWith(rect, TheDrawTools()->GetBackgroundFill());
    port.DrawImageAt(GetCurrentImages().GetDisabledImage(), rect.GetTopLeft() + kRaisedImageOffset);
}

}  // namespace Orvix
