#include "panes/progress/zoom_panel.h"

#include "controls/drawn_buttons/icon_button.h"
#include "core/base/scope_exit.h"
#include "core/base/weak_ref.h"
#include "drawing/graphics/button_constants.h"
#include "drawing/graphics/popup_graphic.h"
#include "drawing/ports/system_port.h"
#include "drawing/theme/styled_drop_down_field.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "panes/menus/menu.h"
#include "windows/size_box/scroll_bar_thickness.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

constexpr char kZoomFormat[] = "$$$/Orvix/ZoomPanel/ZoomStr=^0%";
constexpr char kBackgroundImage[] = "ZoomBack.png";
constexpr char kZoomOutIcon[] = "ZoomMinus.png";
constexpr char kZoomInIcon[] = "ZoomPlus.png";
constexpr IntPoint kZoomOutIconOffset{2, 0};
constexpr IntPoint kZoomInIconOffset{0, 0};
constexpr std::int32_t kHeightOutsideGap = 18;
/// The edit field's own insets, inside which the percentage stands.
constexpr std::int32_t kFieldInset = 2;
/// Where the hand-drawn field's arrow lies, from the field's right edge.
constexpr std::int32_t kClassicArrowWidth = 19;
/// As the system's pop-up graphics number their arrows.
constexpr ArrowDirection kFieldArrow{2};

/// The percentage to one decimal, without trailing zeros.
constexpr int kZoomDecimals = 1;
constexpr double kPercent = 100;

constexpr ZoomPanelFlags kKnownFlags = kZoomPanel_FieldPressed | kZoomPanel_ArrowRollover;

}  // namespace

CZoomPanel::CZoomPanel(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      fFormat(CStr{kZoomFormat}.Localized()),
      fBackground(CStateImageSetRef::FromResourceName(kBackgroundImage)),
      fInScrollGap(context.GetBool("in_scroll_gap", false)) {
    CreateButtons();
}

CZoomPanel::CZoomPanel(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                       bool inScrollGap)
    : CPane(parent, frame, options, binding, id),
      fFormat(CStr{kZoomFormat}.Localized()),
      fBackground(CStateImageSetRef::FromResourceName(kBackgroundImage)),
      fInScrollGap(inScrollGap) {
    CreateButtons();
}

CZoomPanel::~CZoomPanel() = default;

void CZoomPanel::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width || !attributes.height) {
        const bool inScrollGap = context.GetBool("in_scroll_gap", false);
        attributes.width = attributes.width.value_or(DefaultWidth(inScrollGap));
        attributes.height = attributes.height.value_or(DefaultHeight(inScrollGap));
    }
    CPane::MeasureForLayout(root, context);
}

std::int32_t CZoomPanel::DefaultHeight(bool inScrollGap) {
    return inScrollGap ? StandardScrollBarThickness() : kHeightOutsideGap;
}

// A button that throws takes the ones made before it along, as the pane's destructor deletes its children.
void CZoomPanel::CreateButtons() {
    const IntRect r = GetBounds();
    Add<CIconButton>(IntRect{r.left, r.top, r.left + kButtonWidth, r.bottom}, kBind_Bottom | kBind_Left,
                     kView_NoOptions, CStateImageSetRef::FromResourceName(kZoomOutIcon), kZoomOutIconOffset,
                     kZoomPanel_DecButton, kPushButton, kOff, kButtonStyle_None);
    Add<CIconButton>(IntRect{r.left + kButtonWidth, r.top, r.left + 2 * kButtonWidth, r.bottom},
                     kBind_Bottom | kBind_Right, kView_NoOptions, CStateImageSetRef::FromResourceName(kZoomInIcon),
                     kZoomInIconOffset, kZoomPanel_IncButton, kPushButton, kOff, kButtonStyle_None);
}

CIconButton* CZoomPanel::GetIncButton() const {
    return dynamic_cast<CIconButton*>(FindChild(kZoomPanel_IncButton, Search::Deep));
}

CIconButton* CZoomPanel::GetDecButton() const {
    return dynamic_cast<CIconButton*>(FindChild(kZoomPanel_DecButton, Search::Deep));
}

// ---- Geometry ----

IntRect CZoomPanel::GetFieldRect() const {
    const IntRect r = GetRect();
    return {r.left + 2 * kButtonWidth, r.top, r.right, r.bottom};
}

IntRect CZoomPanel::GetArrowColumn() const {
    const IntRect r = GetRect();
    return {r.right - kArrowWidth, r.top, r.right, r.bottom};
}

IntRect CZoomPanel::GetButtonsRect() const {
    const IntRect r = GetRect();
    return {r.left, r.top, r.left + 2 * kButtonWidth, r.top + kButtonsHeight};
}

// ---- State ----

void CZoomPanel::SetZoom(double zoom) {
    if (zoom == fZoom) return;
    fZoom = zoom;
    if (IsVisible()) InvalidateRegion(CRegion{GetFieldRect()});
}

void CZoomPanel::SetMenu(CMenu* menu) {
    fMenu = menu;
    if (IsVisible()) InvalidateRegion(CRegion{GetFieldRect()});
}

void CZoomPanel::SetFlags(ZoomPanelFlags flags, Repaint when) {
    const ZoomPanelFlags changed = (flags & kKnownFlags);
    if (changed == fFlags) return;
    fFlags = changed;
    if (IsVisible()) RedrawOwnRegion(CRegion{GetArrowColumn()}, when);
}

void CZoomPanel::TrackRollover(RealPoint point) {
    const bool over = GetArrowColumn().Contains(FloorToIntPoint(point));
    ZoomPanelFlags flags = fFlags;
    flags.Set(kZoomPanel_ArrowRollover, over);
    SetFlags(flags, Repaint::Now);
}

CStr CZoomPanel::GetZoomText() const {
    CStr text = fFormat;
    text.ReplacePlaceholders(0, CStr::FromNumberLocalized(fZoom * kPercent, kZoomDecimals, NumberFormat::Shortest));
    return text;
}

BackFill CZoomPanel::GetBackFill() const {
    return {TheDrawTools()->GetBackgroundFill()};
}

// ---- The menu ----

void CZoomPanel::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!fMenu || !IsActive() || !IsEnabled()) return;
    if (!GetFieldRect().Contains(FloorToIntPoint(event.fPoint))) return;
    if (fMenu->ClosedSince(event.fTime)) return;
    PopUpMenu(event);
}

void CZoomPanel::PopUpMenu(const CMouseEventInfo& event) {
    CMouseEventInfo atField = event;
    atField.fPoint = RealPointFromInt(LocalToGlobalPoint({GetFieldRect().left, GetRect().top}));

    const ZoomPanelFlags before = fFlags;
    const WeakRef<CZoomPanel> self{this};
    const ScopeExit restore{[&]() noexcept {
        if (self) SetFlags(before.Without(kZoomPanel_ArrowRollover), Repaint::Now);
    }};
    SetFlags(fFlags | kZoomPanel_FieldPressed, Repaint::Now);
    // Its bottom-left corner at the field's top-left one.
    fMenu->TrackPopup(this, atField, 0.0, 1.0);
}

// ---- Drawing ----

void CZoomPanel::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const bool live = IsEnabled() && IsActive();
    const IntRect buttons = GetButtonsRect();
    const CRegion underButtons = area.GetRegion() & CRegion{buttons};
    if (!underButtons.IsEmpty()) {
        DrawGround(CDrawArea{port, underButtons}, buttons);
        port.DrawImage(fBackground.GetNormalImage(), buttons);
    }

    const IntRect field = GetFieldRect();
    if (!DrawStyledField(port, field, live)) DrawClassicField(area, field, live);

    CFont font = TheDrawTools()->GetUISmallFont();
    if (fUnderline) font.SetStyle(kFontStyle_Underline);
    const IntRect inner =
        IntRect{field.left, field.top, field.right - kDropDownWidth, field.bottom}.InsetBy(kFieldInset, kFieldInset);
    port.DrawTextInRectWith(GetZoomText(), inner, font, kAlign_Center, kAlign_Center,
                            live ? TextFlags{} : kText_Disabled);
}

void CZoomPanel::DrawGround(const CDrawArea& area, const IntRect& rect) {
    if (fInScrollGap) {
        area.GetPort().FillRectWith(rect, TheDrawTools()->GetFaceFill());
    } else {
        DrawUnderlay(area);
    }
}

bool CZoomPanel::DrawStyledField(CSystemPort& port, const IntRect& field, bool live) const {
    const CWindow* const window = GetWindow();
    return window && DrawStyledDropDownField(window->GetWindowHandle(), port, field,
                                             {.live = live,
                                              .pressed = fFlags.Has(kZoomPanel_FieldPressed),
                                              .hot = fFlags.Has(kZoomPanel_ArrowRollover)});
}

void CZoomPanel::DrawClassicField(const CDrawArea& area, const IntRect& field, bool live) {
    CDrawTools& tools = *TheDrawTools();
    CSystemPort& port = area.GetPort();
    const IntRect end{field.right - kDropDownWidth, field.top, field.right, field.bottom};
    const CRegion underEnd = area.GetRegion() & CRegion{end};
    if (!underEnd.IsEmpty()) DrawGround(CDrawArea{port, underEnd}, end);

    const IntRect box{field.left, field.top, field.right - kDropDownWidth, field.bottom};
    port.FillRectWith(box.InsetBy(kFieldInset, kFieldInset), live ? tools.GetWindowFill() : tools.GetFaceFill());

    ImageState arrowState = fFlags.Has(kZoomPanel_FieldPressed) ? ImageState::Pressed : ImageState::Normal;
    if (!live) arrowState = ImageState::Inactive;
    port.Draw(CPopupGraphic{
        {field.right - kClassicArrowWidth, field.top + 1, field.right - 1, field.bottom - 1}, kFieldArrow, arrowState});

    const Insets ring = Insets::Uniform(1);
    if (live) {
        const CFill& shadow = tools.GetShadowFill();
        const CFill& highlight = tools.GetHighlightFill();
        port.FrameSides(box, ring, {.left = &shadow, .top = &shadow, .right = &highlight, .bottom = &highlight});
        port.FillFrame(box.InsetBy(1, 1), ring, tools.GetBlackFill());
    } else {
        port.FillFrame(box, ring, tools.GetFaceFill());
        port.FillFrame(box.InsetBy(1, 1), ring, tools.GetShadowFill());
    }
}

}  // namespace Orvix
