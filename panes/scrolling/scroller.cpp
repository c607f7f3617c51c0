/*
 * Builds the scroll bars and size box around one scrolled child pane and keeps them in step with
 * it. The constructor takes its rectangles from CScrollerGeometry, and the bars stay at zero until
 * SetScrolledPaneId names the pane. From then on a scroll message from the pane reaches the bars
 * through DoOther, and a bar's value message reaches the pane through DoValue. A change of id or
 * bounds runs UpdateScrollBars, which reloads both bars and may hide or show them. The child
 * getters look their child up by id on each call, so callers must expect null.
 */
#include "panes/scrolling/scroller.h"

#include "controls/ranges/scrollbar_control.h"
#include "controls/scroll_bars/custom_scrollbar.h"
#include "controls/scroll_bars/scroll_bar.h"
#include "core/messages/keyboard_message.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/scrolling/scale_arithmetic.h"
#include "panes/scrolling/scroll_pane.h"
#include "windows/size_box/size_box.h"
#include "windows/views/scroll_message.h"
#include "windows/views/view_readers.h"

namespace Orvix {

// Lets UpdateBar and ShowOrHideBar serve both axes with the same code. The getters are virtual, so
// a call through these member pointers still reaches an override in a derived class.
struct CScroller::BarAxis {
    CScrollbarControl* (CScroller::*bar)() const;
    CScrollbarControl* (CScroller::*crossBar)() const;
    std::int32_t IntPoint::*coordinate;
    BarState hidden;
    BarState changing;
    /// What hiding the bar gives the pane and the bar across it: room at the bottom or at the right.
    EdgeDeltas (*grow)(std::int32_t amount);
};

namespace {

// Must stay equal to the style 0 that ScrollerBarMetrics::For tests, or the bars built and the
// sizes reserved for them would disagree.
constexpr std::int32_t kNativeBars = 0;

// The constructor and the static measuring pass both read the attributes here, so the margins
// reserved match the bars built later.
ScrollerAttributes ReadAttributes(const CViewBuildContext& context) {
    return ReadScrollerAttributes(context, kScroller_AllControls);
}

// The well attribute picks only the fallback.
FrameKind ReadScrollerFrameStyle(const CViewBuildContext& context, ScrollerAttributes attributes) {
    const FrameKind fallback = attributes.Has(kScroller_WellFrame) ? kFrameScrollerWell : kFrameEmpty;
    return static_cast<FrameKind>(ReadFrameStyle(context, fallback));
}

// Repacks the four edges of a rectangle as insets; the numbers are widths of bands, not
// coordinates.
Insets ReadFrameSizes(const CViewBuildContext& context) {
    const IntRect sizes = ReadFrameSize(context, {});
    return {sizes.left, sizes.top, sizes.right, sizes.bottom};
}

Insets ReadGaps(const CViewBuildContext& context) {
    const IntRect gaps = ReadScrollerGap(context, {});
    return {gaps.left, gaps.top, gaps.right, gaps.bottom};
}

void FillIfUnset(LayoutAttributes::Pixels& value, std::int32_t fallback) {
    if (!value) value = fallback;
}

// A cast to a reference: a bar that is not also a CPane throws std::bad_cast instead of giving
// null.
CPane& AsPane(CScrollbarControl& bar) {
    return dynamic_cast<CPane&>(bar);
}

}  // namespace

// The attributes are read twice because the base class needs the frame style before fAttributes is
// initialised.
CScroller::CScroller(CView& parent, const CViewBuildContext& context)
    : CFramePane(parent, context, ReadFrameInterior(context, &parent), ReadFrameSizes(context),
                 ReadViewOptions(context), ReadViewBinding(context), ReadViewId(context, {}),
                 ReadScrollerFrameStyle(context, ReadAttributes(context))),
      fAttributes(ReadAttributes(context)),
      fScrollbarStyle(ReadScrollbarStyle(context, kNativeBars)),
      fGaps(ReadGaps(context)) {
    // Runs in the body, since GetGeometry reads fAttributes, fScrollbarStyle and fGaps, which must
    // be set by then.
    BuildControls();
}

// Closing here, while the object is still a CScroller, lets virtual calls made on the way reach
// this class's overrides; in the base destructor they no longer would.
CScroller::~CScroller() {
    Close();
}

// Works from the context alone, as a static method has no scroller to ask. It must read the same
// properties with the same fallbacks as the constructor.
void CScroller::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const ScrollerAttributes attributes = ReadAttributes(context);
    const ScrollerBarMetrics bars = ScrollerBarMetrics::For(ReadScrollbarStyle(context, kNativeBars));
    const Insets gaps = ReadGaps(context);
    const Insets margins =
        CFramePane::GetMarginsFor(ReadScrollerFrameStyle(context, attributes), ReadFrameSizes(context));
    const IntPoint natural = GetScrollerNaturalSize(margins, attributes, bars, gaps);

    LayoutAttributes& layout = context.GetAttributes();
    FillIfUnset(layout.width, natural.x);
    FillIfUnset(layout.height, natural.y);
    // The general setting wins over the particular one: a margin rules out all four sides, and
    // marginWidth or marginHeight rules out its own two. With frame bands of 2 and a reserve of
    // 16, a scroller with a vertical bar gets a left margin of 2 and a right margin of 18.
    if (!layout.margin) {
        const std::int32_t rightReserve = attributes.Has(kScroller_YBar) ? bars.GetReserve() : 0;
        const std::int32_t bottomReserve = attributes.Has(kScroller_XBar) ? bars.GetReserve() : 0;
        if (!layout.marginWidth) {
            FillIfUnset(layout.marginLeft, margins.left);
            FillIfUnset(layout.marginRight, margins.right + rightReserve);
        }
        if (!layout.marginHeight) {
            FillIfUnset(layout.marginTop, margins.top);
            FillIfUnset(layout.marginBottom, margins.bottom + bottomReserve);
        }
    }
    // Comes last so that the frame pane measures with the values filled in above.
    CFramePane::MeasureForLayout(root, context);
}

// The interior is asked of CFramePane by name. Calling this class's own override would lead back
// into GetGeometry without end.
CScrollerGeometry CScroller::GetGeometry() const {
    return {CFramePane::GetConvertedContentFrame(kInterior_FrameInterior), GetContentFrame(), fAttributes,
            ScrollerBarMetrics::For(fScrollbarStyle), fGaps};
}

// Should one throw, the pane's destructor deletes those already made.
void CScroller::BuildControls() {
    const CScrollerGeometry geometry = GetGeometry();
    // Kept so that later requests for the pane's interior need only the current content frame. The
    // insets follow from the attributes and do not change when a bar is hidden.
    fPaneInsets = geometry.GetPaneInsets();

    // The zeros are placeholders; UpdateScrollBars supplies the real values once a pane is known.
    const auto addBar = [this](const IntRect& rect, ViewBinding binding, CObjID id, SliderOrientation orientation) {
        if (fScrollbarStyle == kNativeBars) {
            Add<CScrollBar>(rect, kView_NoOptions, binding, id, orientation, 0, 0, 0, 0);
        } else {
            Add<CCustomScrollbar>(rect, kView_NoOptions, binding, id, static_cast<ScrollbarStyle>(fScrollbarStyle),
                                  orientation, 0, 0, 0, 0, true);
        }
    };
    // The binding ties the bar to the bottom edge and lets its width follow the scroller; the
    // vertical bar does the same at the right edge with its height.
    if (const auto bar = geometry.GetHorizontalBar()) {
        addBar(*bar, kBind_XSizeable | kBind_Bottom, kScroller_HorizontalBarId, kSlider_Horizontal);
    }
    if (const auto bar = geometry.GetVerticalBar()) {
        addBar(*bar, kBind_YSizeable | kBind_Right, kScroller_VerticalBarId, kSlider_Vertical);
    }
    // The box also appears when both bars exist and nobody asked for it, and then only fills the
    // corner.
    if (const auto box = geometry.GetSizeBox()) {
        Add<CSizeBox>(*box, kView_NoOptions, kBind_Right | kBind_Bottom, kScroller_SizeBoxId,
                      SizeBoxStyle{.live = true, .filler = geometry.IsSizeBoxFiller()});
    }
}

IntRect CScroller::GetConvertedContentFrame(InteriorKind kind) const {
    if (kind == kInterior_ScrollerPane) return fPaneInsets.GetInterior(GetContentFrame());
    // The argument of value_or is evaluated first in any case, so the frame pane is asked even
    // when the geometry has an answer.
    return GetGeometry().GetInterior(kind).value_or(CFramePane::GetConvertedContentFrame(kind));
}

// ---- The children ----

void CScroller::SetScrolledPaneId(CObjID id) {
    // The id must be stored before the update, which finds the pane through it. An empty id
    // therefore sets the bars to zero.
    fScrolledPaneId = id;
    UpdateScrollBars();
}

// Gives null for an unset id, for an id that no child has yet, and for a child that is not a
// CScrollPane.
CScrollPane* CScroller::GetScrolledPane() const {
    if (fScrolledPaneId == CObjID{}) return nullptr;
    return dynamic_cast<CScrollPane*>(FindChild(fScrolledPaneId));
}

// The bar ids are the same in every scroller. The shallow search keeps the bars of a scroller
// nested inside the pane from being taken for this one's.
CScrollbarControl* CScroller::GetHorizontalBar() const {
    return dynamic_cast<CScrollbarControl*>(FindChild(kScroller_HorizontalBarId, Search::Shallow));
}

CScrollbarControl* CScroller::GetVerticalBar() const {
    return dynamic_cast<CScrollbarControl*>(FindChild(kScroller_VerticalBarId, Search::Shallow));
}

CSizeBox* CScroller::GetSizeBox() const {
    return dynamic_cast<CSizeBox*>(FindChild(kScroller_SizeBoxId, Search::Shallow));
}

// ---- The bars ----

const CScroller::BarAxis CScroller::kHorizontalAxis{&CScroller::GetHorizontalBar,
                                                    &CScroller::GetVerticalBar,
                                                    &IntPoint::x,
                                                    kBar_HorizontalHidden,
                                                    kBar_HorizontalChanging,
                                                    [](std::int32_t amount) {
                                                        // The edges run left, top, right, bottom. Hiding
                                                        // passes a positive amount and moves the bottom edge
                                                        // down; showing passes a negative one and moves it
                                                        // back up.
                                                        return EdgeDeltas{0, 0, 0, amount};
                                                    }};
const CScroller::BarAxis CScroller::kVerticalAxis{&CScroller::GetVerticalBar,
                                                  &CScroller::GetHorizontalBar,
                                                  &IntPoint::y,
                                                  kBar_VerticalHidden,
                                                  kBar_VerticalChanging,
                                                  [](std::int32_t amount) {
                                                      return EdgeDeltas{0, 0, amount, 0};
                                                  }};

void CScroller::UpdateScrollBars() {
    CScrollPane* const pane = GetScrolledPane();
    if (!pane) {
        // With no pane there is nothing to scroll. The return below skips the hiding step, so each
        // bar stays shown or hidden as it was.
        for (CScrollbarControl* bar : {GetHorizontalBar(), GetVerticalBar()}) {
            if (bar) bar->SetValueRangeAndPage(0, 0, 0, 0);
        }
        return;
    }
    UpdateBar(kHorizontalAxis, *pane);
    // Runs second and reads the pane's bounds afresh, so it sees the height that the horizontal
    // step may just have changed.
    UpdateBar(kVerticalAxis, *pane);
    // Has with two flags asks for both, so the box disappears only when both bars are hidden. A
    // scroller with a single bar never sets the other flag and keeps its box.
    if (CSizeBox* box = GetSizeBox()) box->SetShown(!fBarState.Has(kBar_HorizontalHidden | kBar_VerticalHidden));
}

// Loads one bar from the pane, then decides whether it should be seen. An axis without a bar is
// skipped and never counts as hidden.
void CScroller::UpdateBar(const BarAxis& axis, CScrollPane& pane) {
    CScrollbarControl* const bar = (this->*axis.bar)();
    if (!bar) return;

    const CScrollPane::ScrollSteps steps = pane.GetScrollSteps();
    const auto along = [&axis](IntPoint point) { return static_cast<CNumber>(point.*axis.coordinate); };
    // The page is the visible extent of the pane. This call must come before the test of maximum
    // against minimum below, which reads the new range back.
    bar->SetValueRangeAndPage(along(pane.GetScrollPosition()), 0, along(pane.GetScrollRange()),
                              along(pane.GetBounds().GetSize()));
    bar->SetButtonIncrement(along(steps.line));
    bar->SetPageIncrement(along(steps.page));

    // A range of 0 to 0 means that the pane shows everything on this axis; 0 to 700 leaves
    // something to scroll.
    const bool canScroll = bar->GetMaximum() > bar->GetMinimum();
    // A bar that is already hidden is considered even without the auto-hide attribute, so that it
    // can come back.
    if (fAttributes.Has(kScroller_AutoHideScrollBars) || fBarState.Has(axis.hidden)) {
        ShowOrHideBar(axis, pane, canScroll);
    }
}

// The in-progress mark keeps a nested update, which moving the pane may cause, away from the bar.
void CScroller::ShowOrHideBar(const BarAxis& axis, CScrollPane& pane, bool shown) {
    // The second test finds a bar already in the wanted state: wanted shown and not hidden, or
    // wanted hidden and hidden.
    if (fBarState.Has(axis.changing) || shown != fBarState.Has(axis.hidden)) return;

    const ScrollerBarMetrics metrics = ScrollerBarMetrics::For(fScrollbarStyle);
    // Showing a bar takes room away, hiding it gives room back. With a reserve of 16, the pane's
    // edge moves by 16 when the bar goes and by -16 when it returns.
    const std::int32_t sign = shown ? -1 : 1;
    CPane& bar = AsPane(*(this->*axis.bar)());
    CScrollbarControl* const crossBar = (this->*axis.crossBar)();

    // The mark belongs to one axis, so a nested update may still show or hide the other bar.
    fBarState.Set(axis.changing);
    bar.SetShown(shown);
    // Set before the pane moves, so that a nested update already sees the new state.
    fBarState.Set(axis.hidden, !shown);
    if (crossBar) AsPane(*crossBar).MoveBy(axis.grow(sign * metrics.thickness));
    pane.MoveBy(axis.grow(sign * metrics.GetReserve()));
    fBarState.Clear(axis.changing);
}

// Handles scroll messages of the scrolled pane alone; those of any other source go on to the frame
// pane.
bool CScroller::DoOther(const CMessage& message) {
    const auto* scroll = dynamic_cast<const CScrollMessage*>(&message);
    CScrollPane* const pane = GetScrolledPane();
    if (!scroll || !pane || message.GetSource() != pane) return CFramePane::DoOther(message);

    const ScrollReport& report = scroll->GetReport();
    const auto follow = [](CScrollbarControl* bar, std::int32_t delta, std::int32_t position) {
        // An axis that did not move is left alone, which spares its bar a redraw.
        if (!bar || delta == 0) return;
        // Takes the absolute position, not the delta, so bar and pane cannot drift apart over many
        // messages.
        bar->SetValue(position);
        AsPane(*bar).UpdateVisibleNow();
    };
    follow(GetHorizontalBar(), report.delta.x, report.position.x);
    follow(GetVerticalBar(), report.delta.y, report.position.y);
    return true;
}

// Tells the bars apart by id, so messages from other controls inside the scroller pass to the
// frame pane.
bool CScroller::DoValue(const CValueMessage& message) {
    const bool horizontal = message.GetId() == kScroller_HorizontalBarId;
    if (!horizontal && message.GetId() != kScroller_VerticalBarId) return CFramePane::DoValue(message);

    const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    CScrollPane* const pane = GetScrolledPane();
    if (number && pane) {
        // Starts from the current position and replaces one coordinate, so that moving one bar
        // leaves the other axis where it is.
        IntPoint position = pane->GetScrollPosition();
        (horizontal ? position.x : position.y) = RoundToPixel(number->GetValue());
        pane->ScrollTo(position, ScrollNotice::Silent);
    }
    // A bar's message counts as handled even when there is no pane or the value has another type.
    return true;
}

// ---- Scrolling the pane ----

bool CScroller::DoKeyboard(const CKeyboardMessage& message) {
    // Pointers to virtual methods, so a derived class that overrides PageUp also changes what the
    // key does.
    static constexpr struct {
        KeyCode key;
        void (CScroller::*scroll)();
    } kKeys[] = {{KeyCode::PageUp, &CScroller::PageUp},
                 {KeyCode::PageDown, &CScroller::PageDown},
                 {KeyCode::Home, &CScroller::ScrollHome},
                 {KeyCode::End, &CScroller::ScrollEnd}};
    for (const auto& [key, scroll] : kKeys) {
        if (message.IsKeyDown(key)) {
            (this->*scroll)();
            // The key is consumed even when there is no pane to move.
            return true;
        }
    }
    return CFramePane::DoKeyboard(message);
}

// A plain function pointer accepts only lambdas without captures, so each target is worked out
// from the pane alone. The notice makes the pane report the move, and DoOther then sets the bars.
void CScroller::ScrollPaneTo(IntPoint (*target)(const CScrollPane& pane)) {
    if (CScrollPane* pane = GetScrolledPane()) pane->ScrollTo(target(*pane), ScrollNotice::Notify);
}

// The target is not limited here: at y 5 with a line step of 16, the pane is asked for -11.
void CScroller::LineUp() {
    ScrollPaneTo([](const CScrollPane& pane) {
        return pane.GetScrollPosition() - IntPoint{0, pane.GetScrollSteps().line.y};
    });
}

void CScroller::LineDown() {
    ScrollPaneTo([](const CScrollPane& pane) {
        return pane.GetScrollPosition() + IntPoint{0, pane.GetScrollSteps().line.y};
    });
}

// The step is the same steps.page that UpdateBar gives the vertical bar as its page increment.
void CScroller::PageUp() {
    ScrollPaneTo([](const CScrollPane& pane) {
        return pane.GetScrollPosition() - IntPoint{0, pane.GetScrollSteps().page.y};
    });
}

void CScroller::PageDown() {
    ScrollPaneTo([](const CScrollPane& pane) {
        return pane.GetScrollPosition() + IntPoint{0, pane.GetScrollSteps().page.y};
    });
}

// Replaces the whole position, so x may change too, whereas the line and page commands change only
// y.
void CScroller::ScrollHome() {
    ScrollPaneTo([](const CScrollPane& pane) { return pane.GetHomePosition(); });
}

void CScroller::ScrollEnd() {
    ScrollPaneTo([](const CScrollPane& pane) { return pane.GetEndPosition(); });
}

void CScroller::AdjustBounds(const EdgeDeltas& change) {
    // The base goes first, so that the bars are loaded from sizes that already reflect the change.
    CFramePane::AdjustBounds(change);
    UpdateScrollBars();
}

// Hands the wheel to the pane wherever the pointer is over the scroller; false without a pane
// leaves the event unhandled.
bool CScroller::OnWheel(const CEventInfo& event, IntPoint amount) {
    CScrollPane* const pane = GetScrolledPane();
    return pane && pane->OnWheel(ToPane(event, *pane), amount);
}

bool CScroller::OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) {
    CScrollPane* const pane = GetScrolledPane();
    return pane && pane->OnWheel2(ToPane(event, *pane), axis, amount);
}

// Converts by way of global coordinates, so it holds at any depth of nesting. Only the point
// changes; modifiers and time are carried over.
CEventInfo CScroller::ToPane(const CEventInfo& event, const CScrollPane& pane) const {
    return {pane.GlobalToLocal(LocalToGlobal(event.fPoint)), event.fModifiers, event.fTime};
}

}  // namespace Orvix
