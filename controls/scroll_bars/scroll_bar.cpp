/*
 * Connects a native SCROLLBAR control to a value kept as a double. Numbers go out through
 * ApplyScrollInfo, which maps them to native positions; user actions come back through
 * OnScrollNotify, which computes a new value, stores it and reports it as steps of a gesture. The
 * start of the gesture is kept outside the objects, from its first notification to its last.
 * Whether the native control is enabled is decided separately from the base, because an empty
 * range must keep it disabled.
 */
#include "controls/scroll_bars/scroll_bar.h"

#include "controls/scroll_bars/custom_scrollbar.h"
#include "controls/scroll_bars/native_scroll_range.h"
#include "core/base/scope_exit.h"
#include "layout/readers/property_readers.h"
#include "windows/size_box/scroll_bar_thickness.h"
#include "windows/views/context.h"
#include "windows/views/view_readers.h"

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

constexpr DWORD kBarStyle = WS_CHILD | WS_CLIPSIBLINGS;

/// The value at the first notification of the gesture under way, in whichever native bar: the system runs one at a
/// time.
std::optional<CNumber> gGestureStart;

}  // namespace

CScrollBar::CScrollBar(CView& parent, const CViewBuildContext& context)
    : CSystemControl(parent, context),
      CScrollbarControl(ReadSliderValue(context, 0), ReadSliderMinimum(context, 0), ReadSliderMaximum(context, 0),
                        ReadScrollPage(context, 0), ReadScrollButtonIncrement(context, 1),
                        ReadScrollPageIncrement(context, 10)) {
    // Has to come after the bases are constructed, because creation hands the stored numbers to
    // the native control.
    CreateNativeBar(ReadFrameInterior(context, &parent), ReadSliderOrientation(context, kSlider_AutoOrient));
}

CScrollBar::CScrollBar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                       SliderOrientation orientation, CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize)
    : CSystemControl(parent, frame, {}, options, binding, id, parent.GetViewFont()),
      CScrollbarControl(value, minimum, maximum, pageSize, 1, 10) {
    CreateNativeBar(frame, orientation);
}

void CScrollBar::MeasureForLayout(CView& root, CViewBuildContext& context) {
    constexpr std::int32_t kThickness = StandardScrollBarThickness();
    constexpr std::int32_t kLength = CCustomScrollbar::DefaultLength();
    // With automatic orientation both defaults are the thickness, so a length set by the layout
    // decides which way the bar lies.
    IntPoint size{kThickness, kThickness};
    switch (ReadSliderOrientation(context, kSlider_AutoOrient)) {
        case kSlider_Horizontal: size = {kLength, kThickness}; break;
        case kSlider_Vertical: size = {kThickness, kLength}; break;
        default: break;
    }
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(size.x);
    attributes.height = attributes.height.value_or(size.y);
    CSystemControl::MeasureForLayout(root, context);
}

IntPoint CScrollBar::GetMinimumSize() const {
    constexpr std::int32_t kThickness = StandardScrollBarThickness();
    constexpr std::int32_t kLength = CCustomScrollbar::DefaultLength();
    return fVertical ? IntPoint{kThickness, kLength} : IntPoint{kLength, kThickness};
}

void CScrollBar::CreateNativeBar(const IntRect& rect, SliderOrientation orientation) {
    switch (orientation) {
        case kSlider_Horizontal: fVertical = false; break;
        case kSlider_Vertical: fVertical = true; break;
        default: fVertical = rect.GetHeight() > rect.GetWidth(); break;
    }
    // The direction is part of the window style, so fVertical must be settled first. If creation
    // fails the object stays without a native control, a case that ApplyScrollInfo and
    // EnableNative check for.
    if (!CreateNative(L"SCROLLBAR", kBarStyle | (fVertical ? SBS_VERT : SBS_HORZ), 0, WindowTypeKind::Control)) return;
    ApplyScrollInfo();
    EnableNative();
}

void CScrollBar::ApplyScrollInfo() {
    const HWND native = GetNativeControl();
    if (!native) return;
    // The FALSE below asks for no redraw; SetValueRangeAndPage invalidates the pane itself when it
    // is visible.
    const SCROLLINFO info = CNativeScrollRange{fMinimum, fMaximum}.MakeScrollInfo(fValue, fPageSize);
    ::SetScrollInfo(native, SB_CTL, &info, FALSE);
}

bool CScrollBar::MayEnable() const {
    // The strict comparison keeps a bar with equal ends disabled.
    return IsActive() && IsEnabled() && fMaximum > fMinimum;
}

void CScrollBar::EnableNative() {
    if (const HWND native = GetNativeControl()) ::EnableWindow(native, MayEnable());
}

void CScrollBar::SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) {
    if (!StoreValueRangeAndPage(value, minimum, maximum, pageSize)) return;
    const bool visible = IsVisible();
    ApplyScrollInfo();
    EnableNative();
    if (visible) InvalidateAll();
}

// The base enables the native control whenever the pane is usable; an empty range keeps it disabled.

void CScrollBar::OnEnabled() {
    // The base goes first, since it may enable the control; EnableNative then has the last word.
    CSystemControl::OnEnabled();
    EnableNative();
}

void CScrollBar::OnActivated() {
    CSystemControl::OnActivated();
    EnableNative();
}

bool CScrollBar::OnScrollNotify(WORD code, WORD position) {
    const CNumber old = fValue;
    const bool begins = !gGestureStart;
    const CNumber start = gGestureStart.value_or(old);
    // Stored from the first notification on, so that later ones in the same drag still know the
    // value it began with.
    gGestureStart = start;

    const CNativeScrollRange steps{fMinimum, fMaximum};
    CNumber value;
    bool ends = true;
    switch (code) {
        case SB_LINEUP: value = old - fButtonIncrement; break;
        case SB_LINEDOWN: value = old + fButtonIncrement; break;
        case SB_PAGEUP: value = old - fPageIncrement; break;
        case SB_PAGEDOWN: value = old + fPageIncrement; break;
        // Positions run to 32767 at most, so they fit the 16 bits of `position`. Over a range of
        // 100000 neighbouring positions are about 3 apart, and a drag can reach only those values.
        case SB_THUMBPOSITION: value = steps.ValueAt(position); break;
        // The native thumb shows where it is dragged to.
        case SB_THUMBTRACK:
            value = steps.ValueAt(position);
            ends = false;
            break;
        case SB_TOP: value = fMinimum; break;
        case SB_BOTTOM: value = fMaximum; break;
        // Codes without a step, SB_ENDSCROLL among them, only clear the start, including one
        // stored just above.
        default: gGestureStart.reset(); return true;
    }
    value = std::clamp(value, fMinimum, fMaximum);
    const bool changed = value != old;
    // A drag notification that leaves the value where it was has nothing to report. The first one
    // still goes on, because the beginning must be reported.
    if (!begins && !changed && !ends) return true;

    // Also when a handler throws, a gesture that was to end here does.
    const ScopeExit endGesture{[ends] {
        if (ends) gGestureStart.reset();
    }};
    // Stored before any report, so a handler that reads the bar finds the new value.
    fValue = value;
    CContext* const context = GetContext();
    if (!context) return true;
    // The handlers may move the port, and delete the window.
    const CContextState keepPort{*context};
    // A click on an arrow or page area does not move the native thumb by itself, so it is placed
    // here. During a drag the system moves it.
    if (ends) ::SetScrollPos(GetNativeControl(), SB_CTL, steps.PositionOf(value), TRUE);

    const WeakRef self{this};
    const auto report = [&](ChangeKind kind, const ValueChange<CNumber>& change) {
        // Checked before each report, since the handler of an earlier one may have deleted the
        // bar. The code from here on uses locals, not members.
        if (self) ReportChange(kind, change);
    };
    // With 0 to 100 and a start of 10, dragging to 12 reports a beginning at 10 and a change from
    // 10 to 12. Releasing there reports a completed change from 10 to 12 and then the end. An
    // arrow click sends all four in one call.
    if (begins) report(ChangeKind::GestureBegan, {start, start, start});
    if (changed) report(ChangeKind::GestureChanged, {value, old, start});
    if (ends) {
        // Compared with the start and not the previous value: a drag from 10 to 15 and back to 10
        // ends without a completed change.
        if (value != start) report(ChangeKind::Changed, {value, start, start});
        report(ChangeKind::GestureEnded, {value, old, start});
    }
    return true;
}

}  // namespace Orvix
