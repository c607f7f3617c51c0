/*
 * Draws and measures a label, and passes hot-key and scrub requests on to other views.
 * MeasureForLayout works from the layout's attributes alone, while a live label answers
 * GetMinimumSize through the same helpers and keeps the result in fNaturalSize until Changed drops
 * it. A press on a label that can scrub runs a view tracker, whose callbacks turn the mouse's
 * movement into calls of the target's Scrub. Targets are held as ids and looked up at each use, so
 * no pointer to them outlives a call.
 */
#include "controls/static_text/static_text.h"

#include "drawing/theme/visual_style.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/view_tracker.h"
#include "windows/views/context.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr ObjIDReader ReadHotKeyId{"hotkey_id"};
constexpr ObjIDReader ReadScrubId{"scrub_id"};

/// The width at which a wrapped label is measured when nothing narrower is asked for.
constexpr int kWrapWidth = 256;
/// A wrapped label in a frame narrower than this is measured at kWrapWidth instead.
constexpr int kNarrowestWrap = 17;
/// The text keeps a pixel free on either side.
constexpr int kSideMargin = 1;

struct TextMetrics {
    int lineHeight;
    int widest;
};

// The line height includes the leading: ascent 11, descent 3 and leading 1 give 15.
TextMetrics MeasureFont(CSystemPort& port, const CFont& font) {
    const CFontInfo info = port.GetFontInfo(font);
    return {info.ascent + info.descent + info.leading, info.maxCharWidth};
}

// OnDraw sets kText_Mnemonics under the same condition. The two must agree, or the label would be
// measured for a different text than it shows.
TextFlags MeasuringFlags(bool hasHotKeyTarget) {
    return hasHotKeyTarget ? kText_Mnemonics : TextFlags{};
}

IntPoint MeasureBlock(CSystemPort& port, const CStr& text, const CFont& font, int width, TextFlags flags) {
    return port.MeasureTextBox(text, font, width, flags | kText_Wrap);
}

}  // namespace

CStaticText::CStaticText(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_InvalidOnActivate}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fText(ReadText(context, {}).Localized()),
      fFont(ReadTextFont(context)),
      fAlignX(ReadTextAlignX(context, kAlign_Default)),
      fAlignY(ReadTextAlignY(context, kAlign_Default)),
      fTrim(ReadTextTrim(context, kTrim_None)),
      fHotKeyTargetId(ReadHotKeyId(context, {})),
      fScrubTargetId(ReadScrubId(context, {})) {
    const StaticOptions options = ReadStaticOptions(context, kStatic_NoOptions);
    fWrap = options.Has(kStatic_Wrap);
    fGroupTitle = options.Has(kStatic_GroupTitle);
    // Has to wait until fText and fHotKeyTargetId are set, since it reads both.
    UpdateHotKey();
}

// Forces kView_InvalidOnActivate as the layout's constructor does, because OnDraw's result depends
// on IsActive. With no hot-key target there is no mnemonic to install, so UpdateHotKey is not
// called.
CStaticText::CStaticText(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                         const CStr& text, const CFont& font, TextAlign alignX, TextAlign alignY,
                         StaticOptions staticOptions)
    : CPane(parent, frame, options | kView_InvalidOnActivate, binding, id),
      fText(text.Localized()),
      fFont(font),
      fAlignX(alignX),
      fAlignY(alignY),
      fWrap(staticOptions.Has(kStatic_Wrap)),
      fGroupTitle(staticOptions.Has(kStatic_GroupTitle)) {}

// Only missing attributes are filled in; a width or height given by the layout stays as it is.
// Padding is added to measured values only.
void CStaticText::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    CSystemPort& port = root.GetPort();
    const CStr text = ReadText(context, {}).Localized();
    const CFont font = ReadTextFont(context);
    const bool wrap = ReadStaticOptions(context, kStatic_NoOptions).Has(kStatic_Wrap);
    const TextFlags flags = MeasuringFlags(ReadHotKeyId(context, {}) != CObjID{});
    const TextMetrics metrics = MeasureFont(port, font);

    std::optional<int> height;
    if (!attributes.width) {
        int width;
        if (wrap) {
            const IntPoint block = MeasureBlock(port, text, font, kWrapWidth, flags);
            width = block.x + 2 * kSideMargin;
            // Kept for the height below, so that the text is not measured twice.
            height = std::max(block.y, metrics.lineHeight);
        } else {
            width = port.MeasureTextWith(text, font, flags) + 2 * kSideMargin;
            height = metrics.lineHeight;
        }
        attributes.width = width + ReadPadWidth(context, 0);
    }
    if (!attributes.height) {
        if (!height) {
            const int width = *attributes.width;
            height = metrics.lineHeight;
            // Wrapping is measured only when the width exceeds two of the font's widest characters
            // plus the margins. With a widest character of 20 the limit is 42: a width of 100
            // wraps the text at 98, while 42 gets the height of one line.
            if (wrap && width > 2 * metrics.widest + 2 * kSideMargin) {
                height = std::max(metrics.lineHeight, MeasureBlock(port, text, font, width - 2 * kSideMargin, flags).y);
            }
        }
        attributes.height = *height + ReadPadHeight(context, 0);
    }
    // Comes last, so that the base class finds the width and height filled in.
    CPane::MeasureForLayout(root, context);
}

// ---- Settings ----

void CStaticText::SetText(const CStr& text, Repaint when) {
    fText = text.Localized();
    UpdateHotKey();
    Changed(when);
}

void CStaticText::SetFont(const CFont& font, Repaint when) {
    fFont = font;
    Changed(when);
}

void CStaticText::SetAlignX(TextAlign alignment, Repaint when) {
    if (alignment == fAlignX) return;
    fAlignX = alignment;
    Changed(when);
}

void CStaticText::SetAlignY(TextAlign alignment, Repaint when) {
    if (alignment == fAlignY) return;
    fAlignY = alignment;
    Changed(when);
}

void CStaticText::SetTrim(TextTrim trim, Repaint when) {
    if (trim == fTrim) return;
    fTrim = trim;
    // Trimming affects only what is drawn, so the measured size stays valid.
    RedrawOwn(when);
}

void CStaticText::SetHotKeyId(CObjID targetId, Repaint when) {
    fHotKeyTargetId = targetId;
    UpdateHotKey();
    Changed(when);
}

void CStaticText::SetScrubId(CObjID targetId, Repaint when) {
    fScrubTargetId = targetId;
    RedrawOwn(when);
}

void CStaticText::SetWrap(bool wrap, Repaint when) {
    fWrap = wrap;
    Changed(when);
}

void CStaticText::SetGroupTitle(bool groupTitle, Repaint when) {
    fGroupTitle = groupTitle;
    RedrawOwn(when);
}

// Setters whose value enters the measured size must come through here; with RedrawOwn alone,
// GetMinimumSize would go on answering the old size.
void CStaticText::Changed(Repaint when) {
    fNaturalSize.reset();
    RedrawOwn(when);
}

// Must run after each change of the text or the target id. The mnemonic comes from the localised
// text, so it may differ between languages. The qualified call reaches the base's setter for the
// key, not the label's own for an id.
void CStaticText::UpdateHotKey() {
    CPane::SetHotKeyId(fHotKeyTargetId != CObjID{} ? fText.GetMnemonic() : 0);
}

TextFlags CStaticText::GetMeasuringFlags() const {
    return MeasuringFlags(fHotKeyTargetId != CObjID{});
}

// ---- The views that the label serves ----

CPane* CStaticText::FindTarget(CObjID id) const {
    if (id == CObjID{} || !GetParentView()) return nullptr;
    auto* const self = const_cast<CStaticText*>(this);
    CMessenger* found = self->FindChildById(id);
    if (!found) found = GetParentView()->FindById(id);
    // A label that names itself would pass every request on to itself for ever.
    auto* const pane = dynamic_cast<CPane*>(found);
    // A found object that is not a CPane has already become null in the cast.
    return pane != this ? pane : nullptr;
}

CPane* CStaticText::GetHotKeyTarget() const {
    return FindTarget(fHotKeyTargetId);
}

CPane* CStaticText::GetScrubTarget() const {
    return FindTarget(fScrubTargetId);
}

bool CStaticText::CanScrub() const {
    const CPane* const target = GetScrubTarget();
    return target && target->IsUsable() && target->CanScrub();
}

bool CStaticText::TakeTarget() {
    CPane* const target = GetHotKeyTarget();
    return target && target->TakeTarget();
}

// ---- Size and drawing ----

IntPoint CStaticText::GetMinimumSize() const {
    // Outside a window nothing is stored, so the first call inside one still measures.
    if (!GetWindow()) return {};
    if (fNaturalSize) return *fNaturalSize;

    CSystemPort& port = GetPort();
    const TextFlags flags = GetMeasuringFlags();
    const TextMetrics metrics = MeasureFont(port, fFont);
    IntPoint size;
    if (fWrap) {
        int available = GetBoundsWidth() - 2 * kSideMargin;
        // A frame 19 wide leaves 17 and is measured at that; one 18 wide leaves 16 and is measured
        // at 256 instead.
        if (available < kNarrowestWrap) available = kWrapWidth;
        const IntPoint block = MeasureBlock(port, fText, fFont, available, flags);
        size = {block.x + 2 * kSideMargin, block.y};
    } else {
        size = {port.MeasureTextWith(fText, fFont, flags) + 2 * kSideMargin, metrics.lineHeight};
    }
    size.y = std::max(size.y, metrics.lineHeight);
    fNaturalSize = size;
    return size;
}

void CStaticText::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    // A copy, so that the theme's colour below lasts for this drawing only and fFont keeps its
    // own.
    CFont font = fFont;
    const IntRect bounds = GetBounds();
    const IntRect rect{bounds.left + kSideMargin, bounds.top, bounds.right - kSideMargin, bounds.bottom};

    const bool usable = IsActive() && IsEnabled();
    TextFlags flags = usable ? TextFlags{} : kText_Disabled;
    const CWindow* const window = GetWindow();
    if (fGroupTitle && window && usable) {
        const CVisualStyle style = CVisualStyle::Open(window->GetWindowHandle(), VSCLASS_BUTTON);
        // The font's own colour is passed as the fallback, and it also stays when no theme is
        // open.
        if (style.IsOpen()) font.SetColor(style.GetColor(BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, font.GetColor()));
    }
    if (fHotKeyTargetId != CObjID{}) flags.Set(kText_Mnemonics);
    if (!window || !window->ShowsKeyboardCues()) flags.Set(kText_HideMnemonics);

    if (UsesDrawBuffer()) {
        port.FillRectWith(bounds, GetBackFill().fill);
    } else {
        DrawUnderlay(area);
    }

    // Wrapped text leaves here, so neither fTrim nor fAlignY has a say in it.
    if (fWrap) {
        port.DrawWrappedTextWithFont(fText, rect, font, fAlignX, flags | kText_Wrap);
        return;
    }
    const CStr shown = fTrim != kTrim_None ? port.FitTextWith(fText, font, rect.GetWidth(), fTrim, flags) : fText;
    port.DrawTextInRectWith(shown, rect, font, fAlignX, fAlignY, flags);
}

// ---- Scrubbing ----

void CStaticText::AdjustCursor(const CEventInfo& /*event*/) {
    (IsActive() && IsEnabled() && CanScrub() ? GetScrubCursor() : GetArrowCursor()).Show();
}

void CStaticText::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsActive() || !IsEnabled() || !CanScrub()) return;
    CViewTracker tracker{*this, GetStateFlag25() ? kTracker_IdleSteps : TrackerOptions{}};
    tracker.Run(event);
}

// The target is looked up afresh for each phase, so if it disappears during a drag, the remaining
// phases are dropped.
void CStaticText::ScrubTarget(const CEventInfo& event, ChangeKind phase, std::int32_t distance) const {
    if (CPane* const target = GetScrubTarget()) target->Scrub(event, phase, distance);
}

bool CStaticText::TrackStart(CViewTracker& tracker) {
    ScrubTarget(tracker.GetStartEvent(), ChangeKind::GestureBegan, 0);
    return true;
}

bool CStaticText::TrackStep1(CViewTracker& tracker, bool /*moved*/, bool modifiersChanged) {
    // Both points are floored before the subtraction, so fractions neither pile up nor get lost:
    // 10.6, 11.2 and 11.9 give steps of 1 and 0, which add up to the 1 between the first and last
    // columns.
    const auto column = [](const CEventInfo& event) { return FloorToIntPoint(event.fPoint).x; };
    const std::int32_t distance = column(tracker.GetCurrentEvent()) - column(tracker.GetPreviousEvent());
    // A changed modifier key is reported even with distance 0, so the target hears of it while the
    // mouse rests.
    if (distance != 0 || modifiersChanged) ScrubTarget(tracker.GetCurrentEvent(), ChangeKind::GestureChanged, distance);
    return true;
}

bool CStaticText::TrackStep4(CViewTracker& /*tracker*/, double /*time*/) {
    if (CPane* const target = GetScrubTarget())
        target->PassUpValue(CValueMessage{this, GetId(), ChangeKind::GestureHeld});
    return true;
}

// A cancelled drag ends the gesture in the same way as a finished one, so each GestureBegan gets
// its GestureEnded as long as the target is still found.
void CStaticText::TrackEnd(CViewTracker& tracker, bool /*cancelled*/) {
    ScrubTarget(tracker.GetCurrentEvent(), ChangeKind::GestureEnded, 0);
}

}  // namespace Orvix
