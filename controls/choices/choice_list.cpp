/*
 * Keeps a list of entries and a chosen value in step with a native combo box that draws its
 * entries through them. The framework counts entries from 1, with 0 for none, and the native
 * control from 0, with -1 for none. fItems and the native strings must keep the same order, since
 * draw requests find their entry by position. While the list is dropped, the notifications work on
 * a shared DropDownState: opening records the value, each step moves past unselectable entries,
 * and the end either takes the new value or marks a cancel, which closing then carries out.
 */
#include "controls/choices/choice_list.h"

#include "controls/choices/choice_port.h"
#include "core/errors/system_error.h"
#include "core/geometry/native_geometry.h"
#include "core/messages/keyboard_message.h"
#include "core/process/process_event.h"
#include "drawing/tools/draw_tools.h"
#include "windows/desktop/desktop.h"

#include <algorithm>

#include <commctrl.h>

namespace Orvix {
namespace {

constexpr std::int32_t kDefaultVisibleEntries = 32;
/// How much higher the closed field is than an entry.
constexpr std::int32_t kFieldPadding = 6;

constexpr char32_t kTab = 9;
constexpr char32_t kReturn = 13;
constexpr char32_t kEnter = 3;
constexpr char32_t kEscape = 27;

/// The native index of a one-based index: -1 for none.
WPARAM NativeIndexOf(std::uint32_t index) {
    // Widened before the subtraction, so that 0 becomes -1 in a 64-bit WPARAM as well, and not
    // 0xFFFFFFFF. Index 3 becomes 2.
    return static_cast<WPARAM>(static_cast<std::int64_t>(index) - 1);
}

/// A character that the window hears instead of a closed list's type-ahead.
bool IsWindowCharacter(const CKeyInfo& key) {
    const char32_t c = key.fCharacter;
    return key.IsPrintable() || c == kTab || c == kReturn || c == kEnter || c == kEscape;
}

}  // namespace

CChoiceList::~CChoiceList() {
    // The native control goes first, because its item data point at the entries.
    CloseNative();
    DeleteItems();
}

// ---- Creation ----

void CChoiceList::CreateNativeList(DWORD style, WindowTypeKind kind, std::int32_t visibleEntries) {
    if (visibleEntries < 1) visibleEntries = kDefaultVisibleEntries;
    fDroppedAtKeyDown = false;
    constexpr DWORD kExtendedStyle = WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE;
    const HWND native = CreateNative(L"COMBOBOX", style, kExtendedStyle, kind);
    if (!native) return;

    // With a field of 22, an entry counts as 16 pixels, so 10 visible entries add 160 to the
    // window's height.
    const std::int32_t field = GetFieldHeight();
    ::SendMessageW(native, CB_SETEXTENDEDUI, FALSE, 0);
    FitFieldHeight();
    // A combo box takes the height that it is given beyond its field for that of its dropped list.
    const std::int32_t listHeight = visibleEntries * std::max(1, field - kFieldPadding);
    // Measured after FitFieldHeight, so that the list's height is added to the corrected field.
    RECT rect{};
    ::GetWindowRect(native, &rect);
    ::SetWindowPos(native, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + listHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // The themed control counts the entries itself, and would otherwise show 30.
    ::SendMessageW(native, CB_SETMINVISIBLE, static_cast<WPARAM>(visibleEntries), 0);
}

// Sets the closed field's item height from the padding, then measures the window and corrects the
// height by the difference.
void CChoiceList::FitFieldHeight() {
    const HWND native = GetNativeControl();
    if (!native) return;
    const std::int32_t field = GetFieldHeight();
    std::int32_t item = std::max(1, field - kFieldPadding);
    ::SendMessageW(native, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
    // The system's borders may differ from those that the padding counts on: the field is to fill the frame.
    RECT rect{};
    ::GetWindowRect(native, &rect);
    const std::int32_t actual = rect.bottom - rect.top;
    if (actual == field) return;
    // If a field of 22 was wanted and an item of 16 gave 24, the item becomes 16 + 22 - 24 = 14.
    // It never falls below 1.
    item = std::max(1, item + field - actual);
    ::SendMessageW(native, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
}

// ---- The value ----

void CChoiceList::SetValue(std::uint32_t index, Repaint when) {
    // An index past the end chooses the last entry: 9 of 5 becomes 5. In an empty list it becomes
    // 0, no choice.
    index = std::min(index, CountItems());
    if (index == fValue) return;
    fValue = index;
    SelectNative(index, when);
}

void CChoiceList::SelectNative(std::uint32_t index, Repaint when) {
    if (const HWND native = GetNativeControl()) ::SendMessageW(native, CB_SETCURSEL, NativeIndexOf(index), 0);
    RedrawOwn(when);
}

std::uint32_t CChoiceList::GetNativeIndex() const {
    const HWND native = GetNativeControl();
    if (!native) return 0;
    const LRESULT selection = ::SendMessageW(native, CB_GETCURSEL, 0, 0);
    // CB_ERR means no selection. Native index 4 is entry 5 here.
    return selection == CB_ERR ? 0 : static_cast<std::uint32_t>(selection) + 1;
}

bool CChoiceList::IsDroppedDown() const {
    const HWND native = GetNativeControl();
    return native && ::SendMessageW(native, CB_GETDROPPEDSTATE, 0, 0);
}

void CChoiceList::SelectWithMessage(std::uint32_t start, std::uint32_t previous, std::uint32_t value, bool tracking,
                                    bool post) {
    CMessenger* const supervisor = GetSupervisor();
    // A list without a supervisor or with id 0 reports nothing.
    if (!supervisor || !GetId()) return;
    // An unchanged value is reported only by lists that report every choice.
    if (!ReportsAll() && value == previous) return;
    const CValMsg<unsigned int> message{
        this, GetId(), tracking ? ChangeKind::GestureChanged : ChangeKind::Changed, {value, previous, start}};
    // A posted message is delivered later as an event, so its receiver does not run inside the
    // native notification. The notification handlers here all post.
    if (post) {
        CMessageEvent::Post(message, supervisor);
    } else {
        PassUpValue(message);
    }
}

// ---- The entries ----

CChoiceItem* CChoiceList::GetItemByPosition(std::uint32_t position) const {
    return position < fItems.size() ? fItems[position].get() : nullptr;
}

std::uint32_t CChoiceList::FindItemPosition(const CChoiceItem& item) const {
    const auto found = std::ranges::find(fItems, &item, &std::unique_ptr<CChoiceItem>::get);
    // Gives 0 for the first entry and also for one that is not in the list; FindItem tells the two
    // apart.
    return found == fItems.end() ? 0 : static_cast<std::uint32_t>(found - fItems.begin());
}

std::uint32_t CChoiceList::FindItem(const CChoiceItem& item) const {
    const auto found = std::ranges::find(fItems, &item, &std::unique_ptr<CChoiceItem>::get);
    return found == fItems.end() ? 0 : static_cast<std::uint32_t>(found - fItems.begin()) + 1;
}

bool CChoiceList::IsItemEnabled(std::uint32_t index) const {
    const CChoiceItem* const item = GetItem(index);
    return item && item->IsEnabled();
}

bool CChoiceList::IsItemSeparator(std::uint32_t index) const {
    const CChoiceItem* const item = GetItem(index);
    return item && item->IsSeparator();
}

bool CChoiceList::IsItemSelectable(std::uint32_t index) const {
    const CChoiceItem* const item = GetItem(index);
    return item && item->IsSelectable();
}

CStr CChoiceList::GetItemText(std::uint32_t index) const {
    const CChoiceItem* const item = GetItem(index);
    return item ? item->GetText() : CStr{};
}

std::uint64_t CChoiceList::GetItemData(std::uint32_t index) const {
    const CChoiceItem* const item = GetItem(index);
    return item ? item->GetData() : 0;
}

void CChoiceList::SetItemText(std::uint32_t index, const CStr& text, Repaint when) {
    if (CChoiceItem* const item = GetItem(index)) item->SetText(text, when);
}

void CChoiceList::EnableItem(std::uint32_t index, bool enabled, Repaint when) {
    if (CChoiceItem* const item = GetItem(index)) item->Enable(enabled, when);
}

void CChoiceList::SetItemData(std::uint32_t index, std::uint64_t data) {
    if (CChoiceItem* const item = GetItem(index)) item->SetData(data);
}

CChoiceItem& CChoiceList::AppendItem(const CStr& text, SyncNative sync, Repaint when) {
    std::unique_ptr<CChoiceItem> item = MakeItem(text, {});
    // Moving the unique_ptr does not move the entry itself, so the reference holds until the entry
    // is removed.
    CChoiceItem& added = *item;
    AppendItemObject(std::move(item), sync, when);
    return added;
}

CChoiceItem& CChoiceList::AppendSeparator(SyncNative sync, Repaint when) {
    std::unique_ptr<CChoiceItem> item = MakeItem({}, kChoiceItem_Disabled | kChoiceItem_Separator);
    CChoiceItem& added = *item;
    AppendItemObject(std::move(item), sync, when);
    return added;
}

void CChoiceList::AppendItemObject(std::unique_ptr<CChoiceItem> item, SyncNative sync, Repaint when) {
    InsertItem(std::move(item), CountItems() + 1, sync, when);
}

void CChoiceList::PrependItemObject(std::unique_ptr<CChoiceItem> item, SyncNative sync, Repaint when) {
    InsertItem(std::move(item), 1, sync, when);
}

// CB_INSERTSTRING, unlike CB_ADDSTRING, does not sort even a sorted list, so native positions stay
// those of fItems. -1 appends; the position is still needed to attach the entry as item data.
void CChoiceList::InsertNativeString(const CChoiceItem& item, std::uint32_t position, bool append) {
    const HWND native = GetNativeControl();
    if (!native) return;
    const std::wstring text = item.GetText().ToStdWString();
    const LRESULT result = ::SendMessageW(native, CB_INSERTSTRING, append ? static_cast<WPARAM>(-1) : position,
                                          reinterpret_cast<LPARAM>(text.c_str()));
    ThrowErrorCodeIfFalse(result != CB_ERR && result != CB_ERRSPACE, ERROR_OUTOFMEMORY);
    ::SendMessageW(native, CB_SETITEMDATA, position, reinterpret_cast<LPARAM>(&item));
}

void CChoiceList::InsertItem(std::unique_ptr<CChoiceItem> item, std::uint32_t index, SyncNative sync, Repaint when) {
    if (!item) return;
    const std::uint32_t count = CountItems();
    // Index 0 inserts at the front, and one past the end appends.
    const std::uint32_t p = std::clamp(index, 1U, count + 1);
    const CChoiceItem& inserted = *item;
    // The entry is in fItems before the native control hears of it, so a draw request for the new
    // position finds it.
    fItems.insert(fItems.begin() + (p - 1), std::move(item));
    // Keeps the same entry chosen. With value 3, inserting at 2 makes it 4, and inserting at 4
    // leaves it at 3.
    if (fValue >= p) ++fValue;
    InsertNativeString(inserted, p - 1, p == count + 1);
    // With SyncNative::No the native selection is left as it is, so a caller adding many entries
    // can bring it into step once, at the end.
    if (sync == SyncNative::Yes) SyncSelection(when);
}

void CChoiceList::RemoveItem(std::uint32_t index, SyncNative sync, Repaint when) {
    if (fItems.empty()) return;
    // Index 0 removes the first entry, and one past the end the last.
    const std::uint32_t p = std::clamp(index, 1U, CountItems());
    fItems.erase(fItems.begin() + (p - 1));
    // With value 3, removing entry 1 makes it 2, the same entry. Removing entry 3 also makes it 2,
    // now the entry before, and removing a chosen first entry leaves 0, no choice.
    if (fValue >= p) --fValue;
    if (const HWND native = GetNativeControl()) ::SendMessageW(native, CB_DELETESTRING, p - 1, 0);
    if (sync == SyncNative::Yes) SyncSelection(when);
}

void CChoiceList::RemoveAllItems(SyncNative sync, Repaint when) {
    fItems.clear();
    fValue = 0;
    if (const HWND native = GetNativeControl()) ::SendMessageW(native, CB_RESETCONTENT, 0, 0);
    if (sync == SyncNative::Yes) SyncSelection(when);
}

void CChoiceList::RefreshItem(std::uint32_t index, Repaint when) {
    const CChoiceItem* const item = GetItem(index);
    // Separators have no text to bring up to date, so they are made anew only for lists that ask
    // for it.
    if (!item || (item->IsSeparator() && !RefreshesSeparators())) return;
    if (const HWND native = GetNativeControl()) {
        // The native list has no way to change a string in place: the entry is made anew where it was.
        const std::uint32_t highlighted = GetNativeIndex();
        ::SendMessageW(native, CB_DELETESTRING, index - 1, 0);
        InsertNativeString(*item, index - 1, false);
        // Deleting the string also cleared the native selection. In an open list the highlight may
        // lie on an entry other than the chosen one, and is put back here; the chosen entry is
        // selected again below.
        if (highlighted == index && index != fValue) ::SendMessageW(native, CB_SETCURSEL, index - 1, 0);
        ::InvalidateRect(native, nullptr, FALSE);
    }
    if (index == fValue) SelectNative(index, when);
}

void CChoiceList::SetDropDownWidth(std::int32_t pixels) {
    // The system takes this as a minimum: the dropped list is never narrower than the control
    // itself.
    if (const HWND native = GetNativeControl()) ::SendMessageW(native, CB_SETDROPPEDWIDTH, pixels, 0);
}

// Looks for the nearest selectable entry before or after `from`, without trying `from` itself, and
// gives the fallback if there is none.
std::uint32_t CChoiceList::FindSelectableFrom(std::uint32_t from, bool backwards, std::uint32_t fallback) const {
    if (backwards) {
        // The test comes before the decrement: from 4 it tries 3, 2 and 1, and from 0 or 1 it
        // tries nothing, so the unsigned index is never used after wrapping.
        for (std::uint32_t i = from; i-- > 1;) {
            if (IsItemSelectable(i)) return i;
        }
    } else {
        for (std::uint32_t i = from + 1; i <= CountItems(); ++i) {
            if (IsItemSelectable(i)) return i;
        }
    }
    return fallback;
}

// ---- Native notifications ----

bool CChoiceList::OnNotifyCode(WORD code) {
    switch (code) {
        case CBN_SELCHANGE: OnSelectionChange(); return true;
        case CBN_SETFOCUS: BecomeTarget(Force::Yes); return true;
        case CBN_DROPDOWN: OnDropDown(); return true;
        case CBN_CLOSEUP: OnCloseUp(); return true;
        case CBN_SELENDOK: OnSelectionEnd(); return true;
        case CBN_SELENDCANCEL: OnSelectionCancel(); return true;
        default: return false;
    }
}

void CChoiceList::OnSelectionChange() {
    // A closed list's steps are dealt with in OnSelectionEnd.
    if (!IsDroppedDown()) return;
    DropDownState& state = GetDropDownState();
    const std::uint32_t n = GetNativeIndex();
    // 0 means that this drop-down has seen no step yet, so the search starts from the chosen
    // value.
    if (state.lastGood == 0) state.lastGood = fValue;
    if (!GetItem(n) || IsItemSelectable(n)) {
        state.lastGood = n;
        return;
    }
    // Goes on in the direction of travel. With entry 3 a separator, arriving from 2 leads on to 4,
    // and arriving from 4 leads back to 2. If nothing selectable lies beyond, the highlight
    // returns to the last good entry.
    const std::uint32_t next = FindSelectableFrom(n, n <= state.lastGood, state.lastGood);
    SelectNative(next, Repaint::Now);
    state.lastGood = next;
}

void CChoiceList::OnSelectionEnd() {
    DropDownState& state = GetDropDownState();
    const std::uint32_t old = fValue;
    std::uint32_t n = GetNativeIndex();
    if (GetItem(n) && !IsItemSelectable(n)) {
        // In an open list the user picked the unselectable entry itself, so the old value stays.
        // In a closed list a key stepped onto it, so the step goes on to the next selectable
        // entry.
        if (IsDroppedDown()) {
            if (StopsOnUnselectableChoice()) {
                SelectNative(old, Repaint::Now);
                return;
            }
            n = old;
        } else {
            n = FindSelectableFrom(n, n <= old, old);
        }
        SelectNative(n, Repaint::Now);
    }
    state.cancelled = false;
    state.lastGood = 0;
    if (ReportsAll() || n != old) {
        // Set before the message is posted, so that a receiver asking for the value gets the new
        // one.
        fValue = n;
        SelectWithMessage(old, old, n, false, true);
    }
}

void CChoiceList::OnSelectionCancel() {
    DropDownState& state = GetDropDownState();
    if (GetNativeIndex() != fValue) SelectNative(fValue, Repaint::Now);
    // Leaves the value itself alone; OnCloseUp acts on this mark, so the cancel must arrive before
    // the close.
    state.cancelled = true;
    state.lastGood = 0;
}

void CChoiceList::OnDropDown() {
    DropDownState& state = GetDropDownState();
    // Kept because the value can change while the list is open; a cancel goes back to this one.
    state.valueAtDropDown = fValue;
    state.cancelled = false;
    state.lastGood = 0;
}

void CChoiceList::OnCloseUp() {
    DropDownState& state = GetDropDownState();
    const std::uint32_t restored = state.valueAtDropDown;
    state.valueAtDropDown = 0;
    state.lastGood = 0;
    if (!state.cancelled) return;
    SelectNative(restored, Repaint::Now);
    // If the list opened at 2 and code set 5 meanwhile, a cancel restores 2 and reports it with 5
    // as the previous value. If nothing changed, only a list that reports every choice sends a
    // message.
    if (ReportsAll() || restored != fValue) {
        const std::uint32_t old = fValue;
        fValue = restored;
        SelectWithMessage(old, old, restored, false, true);
    }
}

// ---- Native messages ----

LRESULT CChoiceList::OnKey(const NativeMessage& message) {
    const CKeyboardMessage key{message.fId, message.fWParam, message.fLParam};
    const bool dropped = IsDroppedDown();
    const bool command = key.GetModifiers().Has(kModifier_Command);
    bool toWindow = command;
    if (message.fId == WM_KEYDOWN) {
        // Remembered for the WM_CHAR that follows. Return closes an open list at its key down, so
        // by the time of its character the list is closed; without this note that character would
        // go on to the window as well.
        fDroppedAtKeyDown = dropped;
    } else {
        // Keys with the command modifier go to the window at any time. Characters do so only if
        // the list is closed now and was closed when the key went down.
        toWindow =
            toWindow || (message.fId == WM_CHAR && !dropped && !fDroppedAtKeyDown && IsWindowCharacter(key.GetKey()));
        if (toWindow) fDroppedAtKeyDown = false;
    }
    if (toWindow) return CSystemControl::OnKey(message);
    const LRESULT result = CallDefaultProc(message);
    AfterKey();
    return result;
}

LRESULT CChoiceList::OnLeftButtonDoubleClick(const NativeMessage& message) {
    // The native control ignores a double click, so a list closed by a key would not open to the next quick click.
    return OnLeftButtonDown({WM_LBUTTONDOWN, message.fWParam, message.fLParam});
}

LRESULT CChoiceList::OnOtherMessage(const NativeMessage& message) {
    // The dropped list asks for its colours whenever it paints, and lParam is its window handle.
    // The request itself still goes on to the base class.
    if (message.fId == WM_CTLCOLORLISTBOX) PlaceDroppedList(reinterpret_cast<HWND>(message.fLParam));
    return CSystemControl::OnOtherMessage(message);
}

void CChoiceList::PlaceDroppedList(HWND list) const {
    RECT native{};
    RECT listRect{};
    if (!list || !::GetWindowRect(GetNativeControl(), &native) || !::GetWindowRect(list, &listRect)) return;
    const CDesktop* const desktop = CDesktop::Get(IfMissing::GiveNull);
    IntRect reference;
    if (desktop && desktop->GetMonitorCount() > 0) {
        // The monitor is the one that the control is on, not the list, which may reach over onto
        // the next.
        reference = desktop->GetMonitorForRect(FromNative(native)).fBounds;
    } else {
        reference = IntRect::At({::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)},
                                {::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
    const IntRect current = FromNative(listRect);
    std::int32_t left = current.left;
    if (current.right > reference.right) {
        // On a monitor from 0 to 1920, a list from 1800 to 2000 moves to 1920 - 200 = 1720. If it
        // is wider than the monitor, its left edge is the one kept in view.
        left = std::max(reference.left, reference.right - current.GetWidth());
    } else if (current.left < reference.left) {
        left = reference.left;
    }
    // This runs again at later paints, so a list already in place is not moved.
    if (left == current.left) return;
    ::SetWindowPos(list, nullptr, left, current.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Drawing ----

CChoiceItem* CChoiceList::GetItemToDraw(const DRAWITEMSTRUCT& request) const {
    // The closed field of an empty list asks for no entry.
    const bool closedField = static_cast<std::int32_t>(request.itemID) < 0;
    // itemID counts from 0, as positions in fItems do; the closed field shows the chosen entry.
    return closedField ? GetChosenItem() : GetItemByPosition(request.itemID);
}

void CChoiceList::DrawEntry(CChoicePort& port, const DRAWITEMSTRUCT& request) {
    const IntRect rect = FromNative(request.rcItem);
    if (CChoiceItem* const item = GetItemToDraw(request)) {
        item->Draw(port, rect, request);
        return;
    }
    CDrawTools& tools = *TheDrawTools();
    {
        // Without an entry just the background is painted. The context is restored before the
        // focus rectangle, which is drawn straight into it.
        const CDeviceState saved = port.SaveDeviceState();
        const bool selected = IsEnabled() && IsActive() && (request.itemState & ODS_SELECTED);
        port.FillRectWith(rect, selected ? tools.GetSelectionFill() : tools.GetWindowFill());
        port.RestoreDeviceState(saved);
    }
    if (request.itemState & ODS_FOCUS) ::DrawFocusRect(request.hDC, &request.rcItem);
}

}  // namespace Orvix
