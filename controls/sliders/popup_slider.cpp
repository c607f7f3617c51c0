/*
 * Draws an icon button and runs a slider pop-up from it. The first press makes the pop-up and
 * opens it at an anchor point worked out from the button's bounds; a press while it is running
 * closes it. Numbers from the pop-up come back through DoValue, and its closing through DoCommand,
 * which lets the button up. Presses and pointer moves change the look through SetButtonFlags,
 * which redraws only on a real change.
 */
#include "controls/sliders/popup_slider.h"

#include "controls/drawn_buttons/pane_button_graphic.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

namespace Orvix {
namespace {

/// The content of a button without a look, or without an icon.
constexpr std::int32_t kBareSize = 16;
constexpr std::int32_t kDefaultPositions = 101;

Insets SumOf(const Insets& a, const Insets& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

SliderPopupLook ReadLook(const CViewBuildContext& context) {
    const CNumber minor = ReadMinorIncrement(context, 1);
    return {.length = ReadSliderPositions(context, kDefaultPositions),
            .size = static_cast<ControlSize>(ReadControlSize(context, kControlSize_Normal)),
            .orientation = static_cast<ControlOrientation>(ReadControlOrient(context, kControlOrient_Default)),
            .ticks = ReadSliderTicks(context, kTicks_None),
            .tickValue = ReadSliderTickLoc(context, 0.0),
            .minorIncrement = minor,
            .majorIncrement = ReadMajorIncrement(context)};
}

}  // namespace

// The button's frame goes into the context first, so that the pane's own measuring starts from it.
void CPopupSlider::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureButtonGraphicFrame(context);
    CPane::MeasureForLayout(root, context);
}

CPopupSlider::CPopupSlider(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target | kView_InvalidOnActivate}), ReadViewBinding(context),
            ReadViewId(context, {})),
      CSliderControl(ReadSliderValue(context, 0.0), ReadSliderMinimum(context, 0.0), ReadSliderMaximum(context, 0.0)),
      fGraphic(CreateButtonGraphicForPane(context)),
      fLook(ReadLook(context)),
      fIcon(ReadIcon(context)),
      fIconOffset(ReadIconOffset(context, {})),
      fPopupPosition{ReadPopupPosX(context, 0.0), ReadPopupPosY(context, 1.0)},
      fPopupAlignment{ReadMenuPosX(context, 0.0), ReadMenuPosY(context, 0.0)} {
    Constrain();
}

// The pop-up was given a reference to this button, so it goes first, while the button is still
// whole. Left to the destruction of members, it would outlive the call to Close.
CPopupSlider::~CPopupSlider() {
    fPopup.reset();
    Close();
}

void CPopupSlider::SetPopupPosition(RealPoint position, RealPoint alignment) {
    fPopupPosition = position;
    fPopupAlignment = alignment;
}

// Copies two flags and ignores the rest, so a caller can't switch on others this way. Setting what
// is already set returns before the redraw, which makes repeated calls cheap.
void CPopupSlider::SetButtonFlags(ButtonFlags flags, Repaint when) {
    ButtonFlags kept = fButtonFlags;
    kept.Set(kButton_Pressed, flags.Has(kButton_Pressed));
    kept.Set(kButton_Rollover, flags.Has(kButton_Rollover));
    if (kept == fButtonFlags) return;
    fButtonFlags = kept;
    RedrawOwn(when);
}

// The default position of 0 and 1 is the lower left corner: a rectangle at 10, 20 that measures 24
// by 24 gives the point 10, 44. Fractions outside 0 to 1 are not clamped and give a point outside
// the rectangle.
CPopupSlider::Anchor CPopupSlider::GetPopupAnchor(const IntRect& rect) const {
    return {TruncToIntPoint(
                {rect.left + rect.GetWidth() * fPopupPosition.x, rect.top + rect.GetHeight() * fPopupPosition.y}),
            fPopupAlignment};
}

// Before the pop-up exists, storing is enough, as OnPrimaryDown makes it from the stored numbers.
void CPopupSlider::SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) {
    StoreValueAndRange(value, minimum, maximum);
    if (fPopup) fPopup->SetValueAndRange(fValue, fMinimum, fMaximum);
}

IntPoint CPopupSlider::GetMinimumSize() const {
    const IntPoint icon = fIcon.GetSize();
    IntPoint content = icon;
    // Width and height fall back separately, so an icon without a size in one direction keeps the
    // other. With neither icon nor graphic the result is 16 by 16, since the insets are then
    // empty.
    if (content.x < 1) content.x = fGraphic ? fGraphic->GetContentMinimumWidth() : kBareSize;
    if (content.y < 1) content.y = fGraphic ? fGraphic->GetContentMinimumHeight() : kBareSize;
    const Insets around = fGraphic ? SumOf(fGraphic->GetMargins(), fGraphic->GetContentOffset()) : Insets{};
    return around.GetOuter(IntRect::At({}, content)).GetSize();
}

// ---- Drawing ----

ImageConditions CPopupSlider::GetConditions() const {
    return {.enabled = IsEnabled(),
            .active = IsActive(),
            .pressed = fButtonFlags.Has(kButton_Pressed),
            .rollover = fButtonFlags.Has(kButton_Rollover)};
}

void CPopupSlider::OnDraw(const CDrawArea& area) {
    // The graphic must know the state before it draws. It then says where the content goes, and
    // without such a rectangle no icon is drawn.
    if (fGraphic) fGraphic->SetStateFromFlags(GetConditions());
    if (const std::optional content = DrawPaneInButtonGraphic(*this, fGraphic.get(), area)) {
        DrawIcon(area.GetPort(), *content);
    }
}

void CPopupSlider::DrawIcon(CSystemPort& port, const IntRect& content) {
    // The middle is truncated before the offset is added: content from 0 to 25 has its middle at
    // 12.5, which becomes 12, and an offset of 1 makes it 13.
    const IntPoint center =
        TruncToIntPoint({content.left + content.GetWidth() * 0.5, content.top + content.GetHeight() * 0.5}) +
        fIconOffset;
    port.DrawImageAt(fIcon.GetImageForState(GetConditions()), center, kAnchor_Center);
}

// ---- The pointer and the pop-up ----

void CPopupSlider::OnMouseEnter(const CEventInfo& /*event*/) {
    SetButtonFlags(fButtonFlags | kButton_Rollover, Repaint::Now);
}

void CPopupSlider::OnMouseLeave() {
    SetButtonFlags(fButtonFlags.Without(kButton_Rollover), Repaint::Now);
}

void CPopupSlider::SetPressed(bool pressed) {
    ButtonFlags flags = fButtonFlags;
    flags.Set(kButton_Pressed, pressed);
    SetButtonFlags(flags, Repaint::Now);
}

void CPopupSlider::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive()) return;
    // A press beyond the bounds only closes newer pop-ups; it neither makes nor opens the button's
    // own.
    if (IsOutsideBounds(event.fPoint)) {
        CPopup::CloseNewerPopups(GetWindow(), UpdateWindows::Yes);
        return;
    }
    // Made once and kept for later presses, so the look it gets here stays, while later numbers
    // reach it through SetValueAndRange.
    if (!fPopup) {
        fPopup = std::make_unique<CSliderPopup>(*this, CObjID{kId_PopupSliderPopup}, fLook, fValue, fMinimum, fMaximum);
    }
    // Makes the button a toggle: without this branch, a press on it while the slider shows would
    // go on to open the pop-up again.
    if (fPopup->IsRunning()) {
        CPopup::ClosePopupsThrough(fPopup.get(), UpdateWindows::Yes);
        SetPressed(false);
        return;
    }
    SetPressed(true);
    const Anchor anchor = GetPopupAnchor(GetBounds());
    // The press and the anchor are both local to the button, and both are converted to global
    // coordinates for the pop-up.
    const CMouseEventInfo screenPress = event.OffsetBy(RealPointFromInt(GetGlobalOffset()));
    // The pop-up's messages may delete the button.
    const WeakRef self{this};
    const bool open = OpenSliderPopup(*fPopup, *this, screenPress, LocalToGlobalPoint(anchor.point), anchor.alignment);
    // If the pop-up did open, the button stays down until DoCommand hears that it has closed.
    if (self && !open) SetPressed(false);
}

bool CPopupSlider::DoCommand(const CCommandMessage& message) {
    if (!ReportsSliderPopupClosed(message, fPopup.get())) {
        return CPane::DoCommand(message);
    }
    SetPressed(false);
    return true;
}

bool CPopupSlider::DoValue(const CValueMessage& message) {
    // This is the id given to the pop-up when it was made; number messages from elsewhere are the
    // pane's business.
    if (message.GetId() != kId_PopupSliderPopup) return CPane::DoValue(message);
    return TakeInnerSliderValue(message);
}

}  // namespace Orvix
