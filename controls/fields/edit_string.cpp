/*
 * Wraps a native Windows edit control as a view: it turns text options into window styles, sizes
 * the field, filters keys and reports changes upward. A key passes through OnKey, which gives it
 * to the window, runs a shortcut or hands it to the native control; the control's change
 * notification then grows the field and reports Typed. Editing is a phase that starts when the
 * field is the target, enabled and active, and that runs the caret timer. Return or Enter goes
 * through FinishEditing, which validates and reports Committed, and then through SendCommand.
 * Flags shared by these methods keep text set from code, nested growth and nested endings from
 * reporting or recursing.
 */
#include "controls/fields/edit_string.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/platform/beep.h"
#include "core/process/process.h"
#include "core/time/clock.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/builder_registry.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/cursors/cursor.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/size_box/scroll_bar_thickness.h"
#include "windows/views/pane_builder.h"
#include "windows/views/view_readers.h"

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

/// Every field is reached by Tab, and repainted when its window's activation changes.
constexpr ViewOptions kFieldOptions = kView_TabStop | kView_InvalidOnActivate;

/// What the frame of a framed field takes from each side of its text.
constexpr std::int32_t kFrameWhiteSpace = 2;
/// Between the text and the native control's edge.
constexpr std::int32_t kTextMargin = 1;
/// The grown content is this much wider than its text.
constexpr std::int32_t kGrowTextSlack = 4;
/// A wrapped block needs this much more than its widest line.
constexpr std::int32_t kMultiLineSlack = 4;

// An anchor is a cell of a three by three grid counted row by row: the remainder by this is the
// column, the quotient the row. Anchor 5 is column 2, row 1, so the right edge and the vertical
// middle stay in place.
constexpr std::int32_t kAnchorsPerRow = 3;

/// The characters of Enter (Ctrl+C types it too) and Escape.
constexpr char32_t kEnterCharacter = 3;
constexpr char32_t kEscapeCharacter = 27;

Orvix::Insets ToInsets(const IntRect& sides) {
    return {sides.left, sides.top, sides.right, sides.bottom};
}

// The reader works with a rectangle of four sides, so the default insets are passed in that form
// and the result is turned back.
Orvix::Insets ReadWhiteSpaceInsets(const CViewBuildContext& context) {
    const Orvix::Insets fallback = CEditString::kDefaultWhiteSpace;
    return ToInsets(ReadWhiteSpace(context, {fallback.left, fallback.top, fallback.right, fallback.bottom}));
}

std::int32_t LineHeight(const CFontInfo& metrics) {
    return metrics.ascent + metrics.descent + metrics.leading;
}

/// Puts the frame's length `length` along one axis so that the anchored point stays, then into [low, high).
void PlaceSpan(std::int32_t& first, std::int32_t& last, std::int32_t length, std::int32_t anchor, std::int32_t low,
               std::int32_t high) {
    // Case 1 keeps the middle, case 2 the far end, anything else the near end. A span from 10 to
    // 50 that becomes 60 long starts at 10 + (40 - 60) / 2 = 0 in case 1 and at -10 in case 2.
    switch (anchor) {
        case 1: first = first + (last - first - length) / 2; break;
        case 2: first = last - length; break;
        default: break;
    }
    last = first + length;
    // The high end is tested first so that the low end wins when the span is too long. With limits
    // 0 and 100, a span from 0 to 150 moves to -50..100, then back to 0..150, and the last two
    // lines cut it to 0..100.
    if (last > high) {
        first -= last - high;
        last = high;
    }
    if (first < low) {
        last += low - first;
        first = low;
    }
    first = std::max(first, low);
    last = std::min(last, high);
}

/// Any other value keeps the top left corner.
std::int32_t ValidAnchor(std::int32_t anchor) {
    return anchor >= 0 && anchor < kAnchorsPerRow * kAnchorsPerRow ? anchor : 0;
}

}  // namespace

// Keeps a copy of the flags as they were, then marks the field as silent and as already ending its
// editing, so changes made inside the scope send no Typed and cannot start a second commit.
CEditString::QuietScope::QuietScope(CEditString& field) : fField(field), fSaved(field.fFlags) {
    fField.fFlags.Set(kReportsSuppressed | kEndingEditing);
}

CEditString::QuietScope::~QuietScope() {
    // Just these two bits go back to their saved state. Other flags changed within the scope keep
    // their new values, and an inner scope leaves the bits set for the outer one.
    const EditFlags bits = kReportsSuppressed | kEndingEditing;
    fField.fFlags = fField.fFlags.Without(bits) | (fSaved & bits);
}

CEditString::CEditString(CView& parent, const CViewBuildContext& context)
    : CEditString(parent, context, TextOptions{}) {}

// A derived class names in `forbidden` the text options that a layout may not switch on for it.
CEditString::CEditString(CView& parent, const CViewBuildContext& context, TextOptions forbidden)
    : CEditString(parent, context, ReadFrameInterior(context, &parent), ReadWhiteSpaceInsets(context),
                  ReadViewOptions(context, {}, {.forced = kFieldOptions}), ReadViewBinding(context),
                  ReadViewId(context, {}), ReadTextOptions(context, {}, {.forbidden = forbidden}),
                  ReadTextFont(context), ReadTextAlignX(context, kAlign_Default), ReadMaxCharacters(context, 0)) {}

CEditString::CEditString(CView& parent, const CViewBuildContext& context, const IntRect& frame,
                         const Orvix::Insets& whiteSpace, ViewOptions options, ViewBinding binding, CObjID id,
                         TextOptions textOptions, const CFont& font, TextAlign alignment, std::int32_t maxCharacters)
    : CSystemControl(parent, context, frame, {}, options | kFieldOptions, binding, id, font),
      CTimer(GetCaretBlinkSeconds()),
      fWhiteSpace(whiteSpace),
      fAlignment(alignment),
      fMaxCharacters(maxCharacters) {
    // The order matters: CreateEdit takes the window styles from the flags set here, and ends with
    // Grow, which needs the growth limits read below.
    ApplyTextOptions(textOptions);
    fGrowAnchor = ReadGrowAnchor(context, 0);
    fMinGrowWidth = std::max(ReadMinGrowWidth(context, kDefaultMinGrowWidth), kDefaultMinGrowWidth);
    // The maximum is raised to the minimum when it is smaller, so a minimum of 200 with a maximum
    // of 150 gives a fixed width of 200. The line limits follow the same rule.
    fMaxGrowWidth = std::max(ReadMaxGrowWidth(context, kDefaultMaxGrowWidth), fMinGrowWidth);
    fMinGrowLines = std::max(ReadMinGrowLines(context, kDefaultMinGrowLines), kDefaultMinGrowLines);
    fMaxGrowLines = std::max(ReadMaxGrowLines(context, kDefaultMaxGrowLines), fMinGrowLines);
    CreateEdit();
}

CEditString::CEditString(CView& parent, const IntRect& frame, const Orvix::Insets& whiteSpace, ViewOptions options,
                         ViewBinding binding, CObjID id, TextOptions textOptions, const CFont& font,
                         TextAlign alignment, std::int32_t maxCharacters)
    : CSystemControl(parent, frame, {}, options | kFieldOptions, binding, id, font),
      CTimer(GetCaretBlinkSeconds()),
      fWhiteSpace(whiteSpace),
      fAlignment(alignment),
      fMaxCharacters(maxCharacters) {
    ApplyTextOptions(textOptions);
    CreateEdit();
}

CEditString::~CEditString() {
    Stop();
    // Before this class goes: destroying the native control sends notifications.
    CloseNative();
}

void CEditString::ApplyTextOptions(TextOptions options) {
    const bool multiLine = options.Has(kEdit_MultiLine);
    fFlags.Set(kMultiLine, multiLine);
    fFlags.Set(kAutoGrow, options.Has(kEdit_AutoGrow));
    fFlags.Set(kFramed, !options.Has(kEdit_NoFrame));
    fFlags.Set(kReadOnly, options.Has(kEdit_ReadOnly));
    fFlags.Set(kPassword, options.Has(kEdit_Password));
    // A scroll bar needs both options: kEdit_CanScroll on a single-line field has no effect here.
    fFlags.Set(kVerticalScrollBar, multiLine && options.Has(kEdit_CanScroll));
    fFlags.Set(kReturnIsEnter, options.Has(kEdit_ReturnIsEnter));
    fFlags.Set(kIgnoreFKeys, options.Has(kEdit_IgnoreFKeys));
    fFlags.Set(kNoRangeAlert, options.Has(kEdit_NoRangeAlert));
    // Tab and Escape go to the window in each new field, whatever its options, so that Tab can
    // move the target and Escape can reach the window.
    fFlags.Set(kTabToWindow | kEscapeToWindow);
}

void CEditString::CreateEdit() {
    // The frame's share is added to the stored white space itself, which Grow later uses as
    // padding. Running this twice on one field would add it twice.
    if (IsFramed()) {
        fWhiteSpace = {fWhiteSpace.left + kFrameWhiteSpace, fWhiteSpace.top + kFrameWhiteSpace,
                       fWhiteSpace.right + kFrameWhiteSpace, fWhiteSpace.bottom + kFrameWhiteSpace};
    }

    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (IsMultiLine()) {
        style |= ES_MULTILINE | ES_AUTOVSCROLL;
        if (HasFlag(kVerticalScrollBar)) style |= WS_VSCROLL;
    } else {
        style |= ES_AUTOHSCROLL;
    }
    if (fAlignment == kAlign_Center) style |= ES_CENTER;
    if (fAlignment == kAlign_Right) style |= ES_RIGHT;
    if (IsReadOnly()) style |= ES_READONLY;
    if (HasFlag(kPassword)) style |= ES_PASSWORD;
    const DWORD extendedStyle = IsFramed() ? WS_EX_CLIENTEDGE : 0;

    const HWND native = CreateNative(L"EDIT", style, extendedStyle, WindowTypeKind::Control);
    // Construction still completes without a native control. The text methods then fall back: the
    // selection reads as 0 to 0 and the line count as 1.
    if (!native) return;
    ::SendMessageW(native, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kTextMargin, kTextMargin));
    const IntRect bounds = GetBounds();
    // EM_SETRECT takes effect in multi-line controls; a single-line one ignores it and relies on
    // the margins set above.
    RECT textRect{kTextMargin, 0, bounds.GetWidth() - kTextMargin, bounds.GetHeight()};
    ::SendMessageW(native, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&textRect));
    Grow();
}

// ---- Measuring ----

std::int32_t CEditString::WidthForCharacters(const CFontInfo& metrics, std::int32_t count, bool framed) {
    // Allows a full line height of width for each character. With a line height of 16, three
    // characters in a frame take 16 * 3 + 2 + 4 = 54.
    return LineHeight(metrics) * count + 2 + (framed ? 4 : 0);
}

// Fills in just the dimensions that the layout left open, using the font and options from the
// layout and the root's port instead of a field's own state.
void CEditString::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    CSystemPort& port = root.GetPort();
    const CFont font = ReadTextFont(context);
    const CFontInfo metrics = port.GetFontInfo(font);
    const bool framed = !ReadTextOptions(context).Has(kEdit_NoFrame);
    const std::int32_t frame = framed ? 4 : 0;
    const Orvix::Insets whiteSpace = ReadWhiteSpaceInsets(context);

    if (!attributes.width) {
        // The widest request wins, and one zero is the least. If a zero is 7 wide, ten digits ask
        // for 70; with white space of 3 on both sides and a frame, the field becomes 70 + 6 + 4 +
        // 2 = 82 wide, plus any padding.
        const std::int32_t zeroWidth = port.MeasureTextWith("0", font);
        std::int32_t width = std::max(ReadTextWidth(context, 0), zeroWidth);
        if (const std::int32_t digits = ReadTextDigits(context, 0); digits > 0)
            width = std::max(width, zeroWidth * digits);
        if (const std::int32_t characters = ReadTextCharacters(context, 0); characters > 0)
            width = std::max(width, metrics.maxCharWidth * characters);
        attributes.width = width + whiteSpace.left + whiteSpace.right + frame + 2 + ReadPadWidth(context, 0);
    }
    if (!attributes.height) {
        const std::int32_t lines = std::max(1, ReadTextLines(context, 1));
        attributes.height =
            LineHeight(metrics) * lines + whiteSpace.top + whiteSpace.bottom + frame + ReadPadHeight(context, 0);
    }
    // Runs last, so that the pane's own measuring finds the width and height already set.
    CPane::MeasureForLayout(root, context);
}

CFontInfo CEditString::GetTextMetrics() const {
    return GetPort().GetFontInfo(GetControlFont());
}

IntPoint CEditString::GetMinimumSize() const {
    // Without a window there is no measuring, and the answer is a zero size. Otherwise the least
    // size has room for two zeros on one line.
    if (!GetWindow()) return {};
    const CFontInfo metrics = GetTextMetrics();
    return {GetPort().MeasureTextWith("00", GetControlFont()) + GetFrameAllowance(IsFramed()) + 2,
            LineHeight(metrics) + 2 + (IsFramed() ? 4 : 0)};
}

IntPoint CEditString::GetPreferredSize() const {
    // Measures the whole text as one unwrapped line, so the height is that of a single line in a
    // multi-line field too.
    if (!GetWindow()) return {};
    const CFontInfo metrics = GetTextMetrics();
    return {GetPort().MeasureTextWith(GetText(), GetControlFont()) + GetFrameAllowance(IsFramed()) + 2,
            LineHeight(metrics) + 2 + (IsFramed() ? 4 : 0)};
}

// ---- The text ----

CStr CEditString::GetText() const {
    return GetNativeText();
}

void CEditString::SetText(const CStr& text, LocalizeText localize) {
    const CStr wanted = localize == LocalizeText::Yes ? text.Localized() : text;
    // Setting the same text again leaves the control alone, so the user's selection survives.
    if (wanted == GetText()) return;
    // Replacing the text can make the native control send EN_CHANGE, which would otherwise go up
    // as Typed, as if the user had typed it.
    const QuietScope quiet{*this};
    if (const HWND native = GetNativeControl()) ::SetWindowTextW(native, wanted.ToStdWString().c_str());
    // Called here as well because a multi-line edit control sends no EN_CHANGE when its text is
    // set through SetWindowText.
    Grow();
}

std::uint32_t CEditString::GetTextLength() const {
    return GetText().GetLength();
}

bool CEditString::HasRoomFor() const {
    // A limit below 1 means no limit. Otherwise the selected characters don't count, since typing
    // replaces them: with a limit of 10, a full field with 3 characters selected keeps 7 and has
    // room.
    if (fMaxCharacters < 1) return true;
    std::int32_t start = 0, end = 0;
    GetSelection(start, end);
    const std::int64_t kept = std::int64_t{GetTextLength()} - std::max(end - start, 0);
    return kept < fMaxCharacters;
}

bool CEditString::HasSelection() const {
    std::int32_t start = 0, end = 0;
    GetSelection(start, end);
    return end > start;
}

void CEditString::GetSelection(std::int32_t& start, std::int32_t& end) const {
    DWORD first = 0, last = 0;
    // The ends are fetched through pointers because the message's return value packs each into 16
    // bits, too few for long texts.
    if (const HWND native = GetNativeControl())
        ::SendMessageW(native, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<std::int32_t>(first);
    end = static_cast<std::int32_t>(last);
}

void CEditString::SetSelection(std::int32_t start, std::int32_t end) {
    // The native rules apply: 0 to -1 selects the whole text, and a start of -1 removes the
    // selection.
    if (const HWND native = GetNativeControl()) ::SendMessageW(native, EM_SETSEL, start, end);
}

std::int32_t CEditString::GetLineCount() const {
    const HWND native = GetNativeControl();
    if (!IsMultiLine() || !native) return 1;
    // The native count includes lines made by wrapping, so it depends on the control's current
    // width.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(::SendMessageW(native, EM_GETLINECOUNT, 0, 0)));
}

// ---- Growing ----

void CEditString::SetAutoGrow(bool autoGrow) {
    fFlags.Set(kAutoGrow, autoGrow);
    Grow();
}

void CEditString::SetGrowParameters(std::int32_t anchor, std::int32_t minWidth, std::int32_t maxWidth,
                                    std::int32_t minLines, std::int32_t maxLines) {
    // The anchor is stored as given; Grow treats a value outside 0 to 8 as the top left corner.
    fGrowAnchor = anchor;
    fMinGrowWidth = std::max(minWidth, kDefaultMinGrowWidth);
    fMaxGrowWidth = std::max(maxWidth, fMinGrowWidth);
    fMinGrowLines = std::max(minLines, kDefaultMinGrowLines);
    fMaxGrowLines = std::max(maxLines, fMinGrowLines);
    Grow();
}

// Answers the text's width plus slack, held between the limits. With limits of 50 and 200, a text
// 120 wide gives 124, one 20 wide gives 50, and one 198 wide gives 200. Multi-line text is
// measured wrapped at the maximum.
std::int32_t CEditString::GrowWidth(const CStr& text, const CFontInfo& /*metrics*/) const {
    const std::int32_t minimum = std::max(fMinGrowWidth, kDefaultMinGrowWidth) + (IsMultiLine() ? kMultiLineSlack : 0);
    const std::int32_t maximum = std::max(fMaxGrowWidth, minimum);
    if (text.IsEmpty()) return std::min(minimum, maximum);

    CSystemPort& port = GetPort();
    const std::int32_t textWidth = IsMultiLine() ? port.MeasureTextBox(text, GetControlFont(), maximum, kText_Wrap).x
                                                 : port.MeasureTextWith(text, GetControlFont());
    const std::int32_t wanted = textWidth + kGrowTextSlack;
    return std::min(std::max(wanted, minimum), maximum);
}

void CEditString::Grow() {
    // kGrowing turns away a nested call while the frame is being changed. The parent is needed
    // because its bounds limit the growth.
    if (!GetNativeControl() || !IsAutoGrow() || HasFlag(kGrowing) || !GetParentView()) return;
    fFlags.Set(kGrowing);

    const CStr text = GetText();
    const CFontInfo metrics = GetTextMetrics();
    const IntRect limits = GetParentView()->GetBounds();
    const std::int32_t allowance = GetFrameAllowance(IsFramed());
    // The larger of white space and frame allowance is used, not their sum, because the white
    // space of a framed field already includes a share for the frame.
    const std::int32_t paddingX = std::max(fWhiteSpace.left + fWhiteSpace.right, allowance);
    const std::int32_t paddingY = std::max(fWhiteSpace.top + fWhiteSpace.bottom, allowance);
    const std::int32_t scrollBar = HasFlag(kVerticalScrollBar) ? StandardScrollBarThickness() + 1 : 0;
    const std::int32_t anchor = ValidAnchor(fGrowAnchor);

    IntRect frame = GetFrame();
    const std::int32_t width = GrowWidth(text, metrics) + paddingX + scrollBar;
    if (width != frame.GetWidth()) {
        PlaceSpan(frame.left, frame.right, width, anchor % kAnchorsPerRow, limits.left, limits.right);
        GrowFrame(frame);
        if (!IsMultiLine()) {
            // Selecting the start scrolls a text that now fits back to its beginning.
            std::int32_t start = 0, end = 0;
            GetSelection(start, end);
            SetSelection(0, 0);
            SetSelection(start, end);
        }
    }
    if (IsMultiLine()) {
        // The lines are counted after the width has been applied, since a new width can change the
        // wrapping. The inner max keeps the upper limit from falling below the lower one, which
        // std::clamp requires.
        const std::int32_t lines = std::clamp(GetLineCount(), fMinGrowLines, std::max(fMaxGrowLines, fMinGrowLines));
        const std::int32_t height = lines * LineHeight(metrics) + paddingY;
        if (height != frame.GetHeight()) {
            PlaceSpan(frame.top, frame.bottom, height, anchor / kAnchorsPerRow, limits.top, limits.bottom);
            GrowFrame(frame);
        }
    }
    fFlags.Clear(kGrowing);
}

void CEditString::GrowFrame(const IntRect& frame) {
    // PlaceSpan may cut the wanted size back to what the field already has, for example when it
    // fills its parent; the frame is then not set again.
    if (frame != GetFrame()) SetFrame(frame);
}

// ---- The editing phase ----

bool CEditString::IsInteractive() const {
    const CProcess* const process = CurrentProcess();
    return process && process->IsAppActive() && IsVisible() && IsEnabled() && IsActive();
}

void CEditString::SetEditing(bool editing) {
    // Repeated calls with the same state do nothing, so focus, activation and enabling can each
    // ask for editing without a second EditingBegan. The flag changes before the hooks run, so
    // they see the new phase.
    if (IsEditing() == editing) return;
    fFlags.Set(kEditing, editing);
    if (editing) {
        Start();
        BeganEditing();
    } else {
        Stop();
        EndedEditing();
    }
}

void CEditString::ReportPhase(ChangeKind kind) {
    // A field with id 0 sends none of these phase reports.
    if (GetId()) PassUpValue(CValueMessage{this, GetId(), kind});
}

void CEditString::BeganEditing() {
    ReportPhase(ChangeKind::EditingBegan);
}

void CEditString::TextChanged() {
    if (!HasFlag(kReportsSuppressed)) ReportPhase(ChangeKind::Typed);
}

bool CEditString::FinishEditing() {
    // A nested call, for instance from a validator that makes the field lose the target, answers
    // true at once without validating or committing again.
    if (HasFlag(kEndingEditing)) return true;
    const QuietScope quiet{*this};
    // The validator is told whether the user can work with the field just now. It runs in the
    // quiet scope, so text it corrects isn't reported as Typed; Committed follows only when it
    // agrees.
    const bool valid = !fValidator || fValidator(*this, IsInteractive());
    if (valid) ReportPhase(ChangeKind::Committed);
    return valid;
}

bool CEditString::SendCommand() {
    // False means that the field has no id or that nobody took the command; HandleShortcut then
    // lets the key travel on to the window.
    return GetId() && PassUpCommand(CCommandMessage{this, GetId()});
}

void CEditString::StartEditingIfTarget() {
    if (IsTarget()) SetEditing(true);
}

void CEditString::OnEnabled() {
    CSystemControl::OnEnabled();
    // Enabling and activation can come in either order. Each handler checks the other condition,
    // so editing starts with whichever comes last.
    if (IsActive()) StartEditingIfTarget();
}

void CEditString::OnDisabled() {
    // Editing ends before the base class handles the change, the reverse of the order used when
    // enabling.
    SetEditing(false);
    CSystemControl::OnDisabled();
}

void CEditString::OnActivated() {
    CSystemControl::OnActivated();
    if (IsEnabled()) StartEditingIfTarget();
}

void CEditString::OnDeactivated() {
    SetEditing(false);
    CSystemControl::OnDeactivated();
}

void CEditString::OnFocusGained() {
    // Starting to edit sends a report, and its receiver may destroy the field, hence the check
    // before OnTookTarget. In an inactive window editing waits for OnActivated.
    const WeakRef self{this};
    if (IsActive()) SetEditing(true);
    if (self) OnTookTarget();
}

void CEditString::OnFocusLost() {
    SetEditing(false);
}

void CEditString::OnTookTarget() {
    SelectAll();
}

// ---- Native notifications and keys ----

bool CEditString::OnNotifyCode(WORD code) {
    switch (code) {
        // The native control can take the focus by itself, as on a click; this makes the field the
        // target to match.
        case EN_SETFOCUS: BecomeTarget(Force::Yes); break;
        case EN_CHANGE:
            // Growing comes before the report, so its receivers find the field at its new size.
            Grow();
            TextChanged();
            break;
        default: break;
    }
    return false;
}

LRESULT CEditString::GiveKeyToNative(const NativeMessage& message) {
    // The native control handles the key first, so AfterKey sees the text and selection that
    // result.
    const LRESULT result = CallDefaultProc(message);
    AfterKey();
    return result;
}

LRESULT CEditString::OnKey(const NativeMessage& message) {
    const CKeyboardMessage key{message.fId, message.fWParam, message.fLParam};
    // Keys meant for the window are sorted out before shortcuts, and so is each key that arrives
    // outside the editing phase.
    if (!IsEditing() || IsKeyForWindow(key)) return SendKeyToWindow(message);

    bool passOn = false;
    if (HandleShortcut(key, passOn)) {
        if (passOn) return SendKeyToWindow(message);
        AfterKey();
        return 0;
    }
    // Command combinations that weren't shortcuts go to the window, except with Left and Right,
    // which the native control uses to move by words.
    if (key.GetModifiers().Has(kModifier_Command) && !key.GetKey().IsLeftOrRight()) return SendKeyToWindow(message);
    if (key.GetId() == kMessage_KeyChar) {
        if (!AcceptsCharacter(key)) return SendKeyToWindow(message);
        // Only printable characters are held to the limit, so control characters still get through
        // to a full field. A character without room is dropped with a beep and goes no further.
        if (key.GetKey().IsPrintable() && !HasRoomFor()) {
            MessageBeepWarning();
            return 0;
        }
    }
    return GiveKeyToNative(message);
}

bool CEditString::IsKeyForWindow(const CKeyboardMessage& message) const {
    const CKeyInfo& key = message.GetKey();
    if (message.GetId() == kMessage_KeyDown) {
        return (key.IsFunctionKey() && HasFlag(kIgnoreFKeys)) || (key.IsLeftOrRight() && HasFlag(kLeftRightToWindow)) ||
               (key.IsUpOrDown() && HasFlag(kUpDownToWindow));
    }
    if (message.GetId() != kMessage_KeyChar) return false;
    switch (key.fCharacter) {
        case U'\t':
            if (HasFlag(kTabToWindow)) return true;
            break;
        case kEnterCharacter:
            // Ctrl+C produces the same character as Enter, so the virtual key tells them apart and
            // copying stays with the field.
            if (HasFlag(kEnterToWindow) && key.fVirtualKey != 'C') return true;
            break;
        case U'\r':
            if (HasFlag(kReturnToWindow)) return true;
            break;
        case kEscapeCharacter:
            // Ctrl+[ also produces character 27; the key test keeps it from passing for Escape.
            if (HasFlag(kEscapeToWindow) && key.IsEscape()) return true;
            break;
        default: break;
    }
    // With the filter on, a refused character goes straight to the window and never reaches
    // HandleShortcut.
    return HasFlag(kCharacterFilter) && !AcceptsCharacter(message);
}

bool CEditString::AcceptsCharacter(const CKeyboardMessage& message) const {
    // Takes any character message; a derived field narrows this to what its text may contain.
    return message.GetId() == kMessage_KeyChar;
}

bool CEditString::HandleShortcut(const CKeyboardMessage& message, bool& passOn) {
    // The result says whether the key was used here; `passOn` additionally asks OnKey to send a
    // used key to the window.
    passOn = false;
    const auto shortcut = [&message](KeyCode code) {
        return message.MatchesShortcut(code, kModifier_Command, Repeats::Accept);
    };
    const auto functionKey = [&message, this](KeyCode code) {
        return !HasFlag(kIgnoreFKeys) && message.MatchesShortcut(code, {}, Repeats::Accept);
    };

    if (shortcut(KeyCode::X) || functionKey(KeyCode::F2)) {
        Cut();
        return true;
    }
    if (shortcut(KeyCode::C) || functionKey(KeyCode::F3)) {
        Copy();
        return true;
    }
    if (shortcut(KeyCode::V) || functionKey(KeyCode::F4)) {
        // The key counts as used even when nothing can be pasted, so it doesn't travel on to the
        // window.
        if (CanPaste()) Paste();
        return true;
    }
    if (shortcut(KeyCode::A)) {
        SelectAll();
        return true;
    }

    const CKeyInfo& key = message.GetKey();
    const bool isReturn = message.IsCharacter(U'\r');
    const bool isEnter = message.IsCharacter(kEnterCharacter) && key.fVirtualKey != 'C';
    if (!isReturn && !isEnter) return false;
    // Here both Return and Enter are left to the native control for a new line, unless the field
    // treats Return as Enter.
    if (IsMultiLine() && !HasFlag(kReturnIsEnter)) return false;

    const WeakRef self{this};
    // Refused text stops the key: no command is sent and the window doesn't see it.
    if (!FinishEditing()) return true;
    passOn = self && !SendCommand();
    return true;
}

// ---- Edit commands ----

bool CEditString::CanPaste() const {
    // Windows converts between its text formats on request, so the CF_TEXT test also succeeds for
    // Unicode text.
    return !IsReadOnly() && ::IsClipboardFormatAvailable(CF_TEXT);
}

void CEditString::Undo() {
    const HWND native = GetNativeControl();
    if (native && ::SendMessageW(native, EM_CANUNDO, 0, 0)) ::SendMessageW(native, EM_UNDO, 0, 0);
}

void CEditString::Cut() {
    // A selection implies a native control, because GetSelection gives an empty one without it.
    // Paste works without a selection and therefore tests the control itself.
    if (!IsReadOnly() && HasSelection()) ::SendMessageW(GetNativeControl(), WM_CUT, 0, 0);
}

void CEditString::Copy() {
    if (HasSelection()) ::SendMessageW(GetNativeControl(), WM_COPY, 0, 0);
}

void CEditString::Paste() {
    if (!IsReadOnly() && GetNativeControl()) ::SendMessageW(GetNativeControl(), WM_PASTE, 0, 0);
}

void CEditString::Clear() {
    if (!IsReadOnly() && HasSelection()) ::SendMessageW(GetNativeControl(), WM_CLEAR, 0, 0);
}

bool CEditString::RunEditCommand(CObjID command) {
    if (command == kCommand_Undo) {
        // Undo is declined when there is nothing to undo. The other commands count as handled even
        // if they change nothing, such as Cut without a selection.
        if (!CanUndo()) return false;
        Undo();
    } else if (command == kCommand_Cut) {
        Cut();
    } else if (command == kCommand_Copy) {
        Copy();
    } else if (command == kCommand_Paste) {
        Paste();
    } else if (command == kCommand_Clear) {
        Clear();
    } else if (command == kCommand_SelectAll) {
        SelectAll();
    } else {
        return false;
    }
    return true;
}

bool CEditString::DoCommand(const CCommandMessage& message) {
    return IsEditing() && RunEditCommand(message.GetId());
}

bool CEditString::DoMenu(const CMenuMessage& message) {
    if (!IsEditing()) return false;
    const CObjID id = message.GetId();
    const bool canEdit = !IsReadOnly() && HasSelection();
    // Three outcomes: no value means the item isn't the field's and the search goes on; true
    // enables it; false claims the item without enabling it, which ends the search here.
    std::optional<bool> available;
    if (id == kMenu_Edit || id == kCommand_SelectAll) {
        available = true;
    } else if (id == kCommand_Paste) {
        available = CanPaste();
    } else if (id == kCommand_Cut || id == kCommand_Clear) {
        available = canEdit;
    } else if (id == kCommand_Copy) {
        available = HasSelection();
    }
    if (!available) return false;
    if (*available) message.SendToMenu(true);
    return true;
}

// ---- The view ----

BackFill CEditString::GetBackFill() const {
    return {TheDrawTools()->GetWindowFill(), {0, 0}};
}

void CEditString::AdjustCursor(const CEventInfo& event) {
    // The strip at the right edge belongs to the scroll bar. In a field 200 wide with a bar 17
    // thick, the arrow shows from x = 183 on.
    const bool overScrollBar =
        HasFlag(kVerticalScrollBar) && event.fPoint.x >= GetBoundsWidth() - StandardScrollBarThickness();
    if (!IsEnabled() || !IsActive() || overScrollBar) {
        GetArrowCursor().Show();
    } else {
        GetIBeamCursor().Show();
    }
}

// Layouts can create the field by this name once this has run.
void RegisterEditStringBuilder() {
    BuilderRegistry::Register<CPaneBuilder<CEditString>>("CEditString");
}

}  // namespace Orvix
