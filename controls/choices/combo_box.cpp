/*
 * Runs a combo box, with or without an edit field, and keeps its value in step with the typed
 * text. In an editable box the edit child's window procedure is replaced, so ordinary key messages
 * pass through HandleEditKey, which gives them to the window, a shortcut or the previous
 * procedure. Text changes arrive as CBN_EDITCHANGE and commits come from Return or Enter; both
 * match the text to an entry before reporting it. Editing begins once the box is both target and
 * active, and the clipboard commands work only during it.
 */
#include "controls/choices/combo_box.h"

#include "controls/choices/choice_port.h"
#include "controls/choices/choice_sizes.h"
#include "core/errors/guard.h"
#include "core/geometry/native_geometry.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/platform/beep.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/views/view_readers.h"
#include "windows/window/window.h"

#include <algorithm>
#include <vector>

namespace Orvix {
namespace {

constexpr DWORD kBaseStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL;
// With CBS_HASSTRINGS the native list keeps the text of owner-drawn entries, so it can still fill
// the edit field from the chosen one.
constexpr DWORD kCustomItemsStyle = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

/// What a layout may choose of the options.
constexpr ComboOptions kLayoutOptions = kCombo_Editable | kCombo_CustomItems | kCombo_EnterToWindow |
                                        kCombo_ReturnToWindow | kCombo_EscapeToWindow | kCombo_LeftRightToWindow |
                                        kCombo_UpDownToWindow | kCombo_RefusedToWindow;

/// The column of the arrow, at the right of the frame.
constexpr std::int32_t kArrowWidth = 19;
constexpr std::int32_t kEditTextInset = 2;

constexpr char32_t kTab = 9;
constexpr char32_t kEnter = 3;
constexpr char32_t kReturn = 13;
constexpr char32_t kDelete = 127;
constexpr char32_t kFirstPrintable = 32;

bool IsCharacterMessage(const CKeyboardMessage& key) {
    return key.GetId() == kMessage_KeyChar;
}

bool IsKeyDownMessage(const CKeyboardMessage& key) {
    return key.GetId() == kMessage_KeyDown;
}

bool HasCharacter(const CKeyboardMessage& key, char32_t character) {
    return IsCharacterMessage(key) && key.GetKey().fCharacter == character;
}

/// The Enter character, which Ctrl+C types too.
bool IsEnterCharacter(const CKeyboardMessage& key) {
    return HasCharacter(key, kEnter) && !key.GetModifiers().Has(kModifier_Ctrl);
}

bool IsEscapeCharacter(const CKeyboardMessage& key) {
    return IsCharacterMessage(key) && key.GetKey().IsEscape();
}

bool IsReturnOrEnter(const CKeyboardMessage& key) {
    return HasCharacter(key, kReturn) || IsEnterCharacter(key);
}

// Backspace (8) and Delete (127) do not count as typed, so a field at its length limit can still
// be shortened.
bool IsTypedCharacter(const CKeyboardMessage& key) {
    const char32_t c = key.GetKey().fCharacter;
    return IsCharacterMessage(key) && c >= kFirstPrintable && c != kDelete;
}

}  // namespace

// The mask keeps a layout from setting the internal bits, such as kCombo_Editing and the two
// silence options. kCombo_TabToWindow is added whatever the layout says, so Tab goes to the window
// instead of into the text.
CComboBox::CComboBox(CView& parent, const CViewBuildContext& context)
    : CChoiceList(parent, context, ReadFrameInterior(context, &parent), {},
                  ReadViewOptions(context, {}, {.forced = kChoiceViewOptions}), ReadViewBinding(context, {}),
                  ReadViewId(context, {}), ReadControlFont(context)),
      fOptions((ReadComboOptions(context, kCombo_NoOptions) & kLayoutOptions) | kCombo_TabToWindow),
      fMaxCharacters(ReadMaxCharacters(context, 0)) {
    DWORD style = kBaseStyle | (IsEditable() ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
    if (fOptions.Has(kCombo_CustomItems)) style |= kCustomItemsStyle;
    CreateNativeList(style, WindowTypeKind::ComboBox, ReadMaxItems(context, kDefaultMaxItems));
    // Must follow CreateNativeList, since the edit field is a child that the native control
    // creates for itself.
    if (IsEditable()) AttachEditField();
}

CComboBox::~CComboBox() {
    // Done while the object is still a CComboBox. During the base destructors the cast in
    // EditFieldProc would fail, and the edit window's last messages would go to DefWindowProc
    // instead of its own procedure.
    RestoreEditField();
}

void CComboBox::MeasureForLayout(CView& root, CViewBuildContext& context) {
    // An editable field pads less: a line height of 16 without "pad_height" gives 22 when editable
    // and 24 otherwise, before the cushions.
    const bool editable = ReadComboOptions(context, kCombo_NoOptions).Has(kCombo_Editable);
    MeasureChoiceForLayout(root, context, editable ? kEditLinePadding : kFieldLinePadding);
}

// ---- The edit field ----

void CComboBox::AttachEditField() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(COMBOBOXINFO);
    if (!GetNativeControl() || !::GetComboBoxInfo(GetNativeControl(), &info)) return;
    // A combo box without a separate edit window can name itself as the item. Hooking that would
    // send the whole control's messages to EditFieldProc, which looks for the box at the window's
    // parent.
    if (!info.hwndItem || info.hwndItem == GetNativeControl()) return;
    // Set before the procedure is replaced, because EditFieldProc gives the messages of any window
    // other than fEditField to DefWindowProc.
    fEditField = info.hwndItem;
    fPreviousEditProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(fEditField, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CComboBox::EditFieldProc)));
    ::SendMessageW(fEditField, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void CComboBox::RestoreEditField() noexcept {
    // Both members are cleared first, so a second call does nothing and EditFieldProc no longer
    // takes the window for the box's own. The window may already be destroyed, hence the IsWindow
    // test.
    const HWND edit = std::exchange(fEditField, nullptr);
    const WNDPROC previous = std::exchange(fPreviousEditProc, nullptr);
    if (edit && previous && ::IsWindow(edit)) {
        ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
}

LRESULT CALLBACK CComboBox::EditFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const box = dynamic_cast<CComboBox*>(ControlOfWindow(::GetParent(window)));
    if (!box || box->fEditField != window) return ::DefWindowProcW(window, message, wParam, lParam);
    // An exception must not unwind through the native message dispatch that called this procedure.
    return RunGuarded(LRESULT{0}, [&] { return box->EditWindowProc({message, wParam, lParam}); });
}

LRESULT CComboBox::CallEditProc(const NativeMessage& message) {
    const WNDPROC previous = fPreviousEditProc;
    const HWND edit = fEditField;
    if (!previous || !edit) return 0;
    // The value that SetWindowLongPtrW returned may be a handle rather than a plain function
    // address, so it has to go through CallWindowProcW.
    return ::CallWindowProcW(previous, edit, message.fId, message.fWParam, message.fLParam);
}

LRESULT CComboBox::EditWindowProc(const NativeMessage& message) {
    // The range covers WM_KEYDOWN, WM_KEYUP, WM_CHAR and WM_DEADCHAR. The WM_SYS key messages lie
    // above it and go straight to the edit field.
    if ((message.fId >= WM_KEYDOWN && message.fId <= WM_DEADCHAR)) return HandleEditKey(message);
    return CallEditProc(message);
}

LRESULT CComboBox::HandleEditKey(const NativeMessage& message) {
    const CKeyboardMessage key{message.fId, message.fWParam, message.fLParam};
    const CModifierKeys modifiers = key.GetModifiers();
    // The key-down of a Return may close the list before its character arrives. The remembered
    // state lets HandleEditShortcut tell that Return from one that commits the text.
    if (IsKeyDownMessage(key)) SetDroppedAtKeyDown(IsDroppedDown());

    bool toWindow = !IsEditing() || IsReportedKey(key);
    bool handled = false;
    if (!toWindow) handled = HandleEditShortcut(key, toWindow);
    if (!toWindow && !handled) {
        // A Command key that HandleEditShortcut left alone, such as Command+S, goes to the window;
        // with Alt also down it stays with the edit field.
        toWindow = (modifiers.Has(kModifier_Command) && !modifiers.Has(kModifier_Alt)) ||
                   (IsCharacterMessage(key) && !AcceptsCharacter(key));
    }
    if (toWindow) {
        CWindow::DispatchKeyMessage(message);
        return 0;
    }
    // A handler reached through HandleEditShortcut may have destroyed the box. In that case
    // handled is true and toWindow false, so this return comes before any further use of a member.
    if (handled) return 0;
    if (IsTypedCharacter(key) && !CanInsertCharacter()) {
        MessageBeepWarning();
        return 0;
    }
    const LRESULT result = CallEditProc(message);
    AfterKey();
    return result;
}

bool CComboBox::IsReportedKey(const CKeyboardMessage& key) const {
    // Arrow keys type no character, so they are judged at key-down; the other keys are judged by
    // the character they type.
    if (IsKeyDownMessage(key)) {
        return (fOptions.Has(kCombo_LeftRightToWindow) && key.GetKey().IsLeftOrRight()) ||
               (fOptions.Has(kCombo_UpDownToWindow) && key.GetKey().IsUpOrDown());
    }
    if (!IsCharacterMessage(key)) return false;
    return (fOptions.Has(kCombo_TabToWindow) && HasCharacter(key, kTab)) ||
           (fOptions.Has(kCombo_EnterToWindow) && IsEnterCharacter(key)) ||
           (fOptions.Has(kCombo_ReturnToWindow) && HasCharacter(key, kReturn)) ||
           (fOptions.Has(kCombo_EscapeToWindow) && IsEscapeCharacter(key)) ||
           (fOptions.Has(kCombo_RefusedToWindow) && !AcceptsCharacter(key));
}

bool CComboBox::AcceptsCharacter(const CKeyboardMessage& key) const {
    // The length limit is no part of this test, so a character typed into a full field makes a
    // beep and is not sent to the window as refused.
    return IsCharacterMessage(key);
}

// True means that the edit field must not get the key; toWindow then tells whether the window gets
// it instead.
bool CComboBox::HandleEditShortcut(const CKeyboardMessage& key, bool& toWindow) {
    toWindow = false;
    const CModifierKeys modifiers = key.GetModifiers();
    if (IsKeyDownMessage(key)) {
        if (!modifiers.Has(kModifier_Command) || modifiers.Has(kModifier_Alt)) return false;
        switch (key.GetKey().fVirtualKey) {
            case 'X': Cut(); return true;
            case 'C': Copy(); return true;
            case 'V':
                // With nothing to paste the key still counts as handled, so it does not travel on
                // to the window.
                if (CanPaste()) Paste();
                return true;
            case 'A': SelectAllText(); return true;
            default: return false;
        }
    }
    // The Return that closes a dropped list is the list's.
    const bool closed = !IsDroppedDown() && !WasDroppedAtKeyDown();
    if (IsReturnOrEnter(key) && closed) {
        // The text is committed before the command goes out, so the command's receiver finds the
        // value already matched. The commit message may destroy the box, so it is checked before
        // SendCommand uses it.
        const WeakRef self{this};
        CommitEdit();
        if (!self) return true;
        // Without an id, or when PassUpCommand answers false, the Return goes on to the window.
        toWindow = !SendCommand();
        return true;
    }
    // With the list closed, Escape goes to the window even without kCombo_EscapeToWindow; that
    // option, tested earlier in IsReportedKey, adds the case of a dropped list.
    if (IsEscapeCharacter(key) && closed) {
        toWindow = true;
        return true;
    }
    return false;
}

// ---- The editing phase ----

void CComboBox::SetEditing(bool on) {
    // Activation and focus both call this, so a repeated call with the same state must not report
    // again.
    if (!IsEditable() || on == fOptions.Has(kCombo_Editing)) return;
    fOptions.Set(kCombo_Editing, on);
    if (on) {
        SendEditBegan();
    } else {
        EndEditing();
    }
}

void CComboBox::SendEditBegan() {
    if (GetId()) PassUpValue(CValueMessage{this, GetId(), ChangeKind::EditingBegan});
}

void CComboBox::ReportText(ChangeKind kind, ComboOptions silence) {
    const std::uint32_t old = GetValue();
    // Matching comes before the silence test: a silenced change still updates the value, and a
    // receiver of the text message already sees the new one.
    MatchTextToItem();
    if (fOptions.Has(silence) || !GetId()) return;
    const WeakRef self{this};
    PassUpValue(CValueMessage{this, GetId(), kind});
    // Typing that turns value 2 into no match sends the text message first, then a change from 2
    // to 0, at once rather than posted. The receiver of the first message may have destroyed the
    // box or set the value back.
    if (self && GetValue() != old) SelectWithMessage(old, old, GetValue(), false, false);
}

void CComboBox::OnEditChanged() {
    ReportText(ChangeKind::Changed, kCombo_NoTextMessage);
}

bool CComboBox::CommitEdit() {
    ReportText(ChangeKind::Committed, kCombo_NoCommitMessage);
    return true;
}

bool CComboBox::SendCommand() {
    if (!GetId()) return false;
    return PassUpCommand(CCommandMessage{this, GetId()});
}

void CComboBox::OnActivated() {
    CChoiceList::OnActivated();
    // Editing needs both the target and an active state. Whichever of OnActivated and
    // OnFocusGained comes second finds the other condition met and begins it.
    if (IsTarget()) SetEditing(true);
}

void CComboBox::OnDeactivated() {
    SetEditing(false);
    CChoiceList::OnDeactivated();
}

void CComboBox::OnFocusGained() {
    CChoiceList::OnFocusGained();
    if (IsActive()) SetEditing(true);
}

void CComboBox::OnFocusLost() {
    SetEditing(false);
    CChoiceList::OnFocusLost();
}

void CComboBox::OnTookTarget() {
    CChoiceList::OnTookTarget();
    // Selecting everything lets the first typed character replace the old text.
    SelectAllText();
}

// ---- The text ----

CStr CComboBox::GetText() const {
    return IsEditable() ? GetNativeText() : CStr{};
}

void CComboBox::SetText(const CStr& text, bool localise, Repaint when) {
    const HWND native = GetNativeControl();
    if (!IsEditable() || !native) return;
    const ComboOptions silence = kCombo_NoTextMessage | kCombo_NoCommitMessage;
    const ComboOptions before = fOptions;
    // If the send raises CBN_EDITCHANGE, ReportText still matches the value but stops before its
    // messages.
    fOptions = fOptions | silence;
    const std::wstring wide = (localise ? text.Localized() : text).ToStdWString();
    ::SendMessageW(native, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    // Only the silence bits are written, so a change to another option during the send, such as
    // kCombo_Editing, survives.
    fOptions.Set(silence, before.Has(silence));
    SelectAllText();
    if (IsVisible()) RedrawOwn(when);
}

bool CComboBox::CanInsertCharacter() const {
    if (!IsEditable()) return false;
    // A limit below 1 means no limit.
    if (fMaxCharacters < 1) return true;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    GetEditSelection(start, end);
    const std::uint32_t selected = end > start ? end - start : 0;
    // A typed character replaces the selection, so selected text does not count. With a limit of
    // 10 and 10 characters, a selection of 3 leaves 7 and the key is accepted; without a
    // selection, 10 < 10 fails. The min keeps the unsigned subtraction from wrapping.
    return GetTextLength() - std::min(selected, GetTextLength()) < static_cast<std::uint32_t>(fMaxCharacters);
}

void CComboBox::GetEditSelection(std::uint32_t& start, std::uint32_t& end) const {
    start = end = 0;
    if (!IsEditable() || !GetNativeControl()) return;
    // Asked for by address, because the result of CB_GETEDITSEL has only 16 bits for each
    // position.
    DWORD first = 0;
    DWORD last = 0;
    ::SendMessageW(GetNativeControl(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&first),
                   reinterpret_cast<LPARAM>(&last));
    start = first;
    end = last;
}

void CComboBox::SetEditSelection(std::int32_t start, std::int32_t end) {
    // Both positions travel as 16 bits. An end of -1 becomes 0xFFFF, which stands for the end of
    // the text.
    if (!IsEditable() || !GetNativeControl()) return;
    ::SendMessageW(GetNativeControl(), CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}

bool CComboBox::HasSelection() const {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    GetEditSelection(start, end);
    return end > start;
}

// ---- Matching the text ----

bool CComboBox::MatchTextToItem() {
    std::uint32_t index = FindItemByText(GetText());
    // The search can return a disabled entry, which must not become the value.
    if (!IsItemSelectable(index)) index = 0;
    if (index == GetValue()) return false;
    // Only the value is stored: selecting the entry in the native list would overwrite the text
    // being typed.
    StoreValue(index);
    return true;
}

CStr CComboBox::GetItemTextOrText(std::uint32_t index) const {
    return index == 0 || index > CountItems() ? GetText() : GetItemText(index);
}

std::uint32_t CComboBox::FindItemByText(const CStr& text) const {
    const auto equals = [&](std::uint32_t index, LetterCase letterCase) {
        return GetItemText(index).Compare(text, letterCase, Diacritics::Match, SortLocale::System) == 0;
    };
    // An exact match wins over an earlier one that differs in case. With the entries "abc" and
    // "ABC", the text "ABC" finds 2, while "Abc" fails this pass and finds 1 in the next.
    for (std::uint32_t index = 1; index <= CountItems(); ++index) {
        if (IsItemSelectable(index) && equals(index, LetterCase::Match)) return index;
    }
    // This pass does not ask whether an entry is selectable, so a caller that means to choose the
    // result must check it.
    for (std::uint32_t index = 1; index <= CountItems(); ++index) {
        if (equals(index, LetterCase::Ignore)) return index;
    }
    return 0;
}

bool CComboBox::FindNearestSelectable(std::uint32_t& index, bool backwards) const {
    const std::uint32_t count = CountItems();
    if (count == 0) {
        index = 0;
        return false;
    }
    // An index of 0 starts at the first entry. With entries 3 and 4 disabled out of 5, starting at
    // 3 gives 5 forwards and 2 backwards. On failure the index stays at the end that was reached,
    // so callers must heed the result.
    index = std::clamp(index, 1U, count);
    while (!IsItemSelectable(index)) {
        const bool atEnd = backwards ? index == 1 : index == count;
        if (atEnd) return false;
        backwards ? --index : ++index;
    }
    return true;
}

// ---- Notifications ----

bool CComboBox::OnNotifyCode(WORD code) {
    if (code != CBN_EDITCHANGE) return CChoiceList::OnNotifyCode(code);
    // Text changes under a dropped list are not reported from here, yet the notification counts as
    // handled.
    if (!IsDroppedDown()) OnEditChanged();
    return true;
}

// ---- The clipboard ----

bool CComboBox::CanPaste() const {
    // Windows derives CF_TEXT from Unicode text on the clipboard, so this test covers both.
    return IsEditable() && ::IsClipboardFormatAvailable(CF_TEXT);
}

void CComboBox::Cut() {
    // The message goes to the combo box, which passes the clipboard messages on to its edit field.
    if (IsEditable() && HasSelection()) ::SendMessageW(GetNativeControl(), WM_CUT, 0, 0);
}

void CComboBox::Copy() {
    if (IsEditable() && HasSelection()) ::SendMessageW(GetNativeControl(), WM_COPY, 0, 0);
}

void CComboBox::Clear() {
    if (IsEditable() && HasSelection()) ::SendMessageW(GetNativeControl(), WM_CLEAR, 0, 0);
}

void CComboBox::Paste() {
    if (IsEditable()) ::SendMessageW(GetNativeControl(), WM_PASTE, 0, 0);
}

bool CComboBox::DoCommand(const CCommandMessage& message) {
    // Outside the editing phase the command is declined; during it, a known command counts as
    // handled even if it does nothing, such as Cut without a selection.
    if (!IsEditing()) return false;
    const CObjID id = message.GetId();
    if (id == kCommand_Cut) {
        Cut();
    } else if (id == kCommand_Copy) {
        Copy();
    } else if (id == kCommand_Clear) {
        Clear();
    } else if (id == kCommand_Paste) {
        Paste();
    } else if (id == kCommand_SelectAll) {
        SelectAllText();
    } else {
        return false;
    }
    return true;
}

bool CComboBox::DoMenu(const CMenuMessage& message) {
    if (!IsEditing()) return false;
    const CObjID id = message.GetId();
    if (id == kCommand_Cut || id == kCommand_Copy || id == kCommand_Clear) {
        // These answers follow the conditions that Cut, Copy, Clear and Paste test themselves, so
        // the two must change together.
        message.SendToMenu(HasSelection());
    } else if (id == kCommand_Paste) {
        message.SendToMenu(CanPaste());
    } else if (id == kCommand_SelectAll || id == kMenu_Edit) {
        message.SendToMenu(true);
    } else {
        return false;
    }
    return true;
}

// ---- Geometry and drawing ----

IntRect CComboBox::GetEditRect() const {
    IntRect rect = GetFrame();
    // A frame from 100 to 200 gives text up to 181 and the arrow from there. In a frame narrower
    // than 19 the arrow takes it all and this rectangle is empty.
    rect.right = std::max(rect.left, rect.right - kArrowWidth);
    return rect;
}

IntRect CComboBox::GetEditTextRect() const {
    return GetEditRect().InsetBy(kEditTextInset, kEditTextInset);
}

IntRect CComboBox::GetArrowRect() const {
    IntRect rect = GetFrame();
    rect.left = std::max(rect.left, rect.right - kArrowWidth);
    return rect;
}

IntPoint CComboBox::GetMinimumSize() const {
    // Without a window there is no port to measure text with, so the size is zero.
    if (!GetWindow()) return {};
    CSystemPort& port = GetPort();
    const std::int32_t padding = IsEditable() ? kEditLinePadding : kFieldLinePadding;
    return {port.MeasureTextWith("00", GetControlFont()) + kArrowColumnAndMargins,
            LineHeight(port.GetFontInfo(GetControlFont())) + padding};
}

IntPoint CComboBox::GetPreferredSize() const {
    if (!GetWindow()) return {};
    const IntPoint minimum = GetMinimumSize();
    return {GetPort().MeasureTextWith("To Do", GetControlFont()) + kArrowColumnAndMargins, minimum.y};
}

void CComboBox::AdjustBounds(const EdgeDeltas& change) {
    CChoiceList::AdjustBounds(change);
    // Must follow the base call, because the field height is taken from the native rectangle.
    FitFieldHeight();
}

void CComboBox::OnDraw(const CDrawArea& area) {
    if (const HWND native = GetNativeControl()) {
        RECT client{};
        ::GetClientRect(native, &client);
        const IntRect frame = ParentToLocalRect(GetFrame());
        // The native control can be lower than the frame. With a frame 30 high and a client area
        // of 24, the lowest 6 rows are painted here.
        if (client.bottom < frame.GetHeight()) {
            const CRegion below{IntRect{frame.left, frame.top + client.bottom, frame.right, frame.bottom}};
            const CDrawArea strip{area.GetPort(), area.GetRegion() & below};
            if (!strip.GetRegion().IsEmpty()) DrawUnderlay(strip);
        }
    }
    CChoiceList::OnDraw(area);
}

void CComboBox::AdjustCursor(const CEventInfo& event) {
    // The edit rectangle comes from the frame, which is in the parent's coordinates, so the local
    // event point is converted first.
    const bool overText = GetEditTextRect().Contains(FloorToIntPoint(LocalToParentReal(event.fPoint)));
    const bool typing = IsEditable() && IsEnabled() && IsActive() && overText && !IsDroppedDown();
    (typing ? GetIBeamCursor() : GetArrowCursor()).Show();
}

bool CComboBox::DrawItem(const DRAWITEMSTRUCT& request) {
    // An editable box leaves a request without an entry undrawn, since its edit window shows the
    // text; any other box still needs its background.
    if (IsEditable() && !GetItemToDraw(request)) return false;
    CComboPort port{request.hDC, FromNative(request.rcItem)};
    DrawEntry(port, request);
    return true;
}

std::unique_ptr<CChoiceItem> CComboBox::MakeItem(const CStr& text, ChoiceItemFlags flags) {
    return std::make_unique<CComboItem>(*this, text, flags);
}

DropDownState& CComboBox::GetDropDownState() const {
    static DropDownState state;
    return state;
}

// ---- Entries drawn elsewhere ----

void CComboItem::DrawInView(const CView& view, CSystemPort& port, const IntRect& rect, const DRAWITEMSTRUCT&,
                            const CFill& fill, const CView* ownerView, bool highlighted) {
    // The owner, when given, decides the enabled and active look, and only then is the entry
    // indented.
    const CView& stateView = ownerView ? *ownerView : view;
    if (!highlighted) port.FillRectWith(rect, fill);
    const std::int32_t indent = ownerView ? static_cast<std::int32_t>(GetIndent()) : 0;
    DrawContent(port, rect, rect.left + indent,
                {stateView.IsEnabled() && IsSelectable(), stateView.IsActive(), highlighted});
}

}  // namespace Orvix
