#pragma once

#include "controls/choices/choice_item.h"
#include "controls/native/system_control.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvix {

class CChoicePort;

/// Whether a change of the list also brings the native selection in line with the value.
enum class SyncNative { No, Yes };

/// What a dropped list remembers between its notifications. Only one list is dropped at a time, so each class of
/// control keeps one for all its instances.
struct DropDownState {
    /// The last selectable entry highlighted while the list is dropped; 0 while not yet known.
    std::uint32_t lastGood = 0;
    std::uint32_t valueAtDropDown = 0;
    bool cancelled = false;
};

/// The part that the pop-up choice and the combo box share: a pane over one native "COMBOBOX" control, the entries
/// that it owns, and a value that is the one-based index of the chosen entry (0 for none). Disabled entries and
/// separators never become the value: the keys and the mouse pass over them.
///
/// A choice of the user is reported up the supervisor chain as a CValMsg<unsigned int> of kind Changed; since it is
/// made inside a native notification, the message is posted and arrives after the notification has returned. Setting
/// the value from code sends nothing. Indices are one-based, positions zero-based.
class CChoiceList : public CSystemControl {
public:
    ~CChoiceList() override;

    std::uint32_t GetValue() const { return fValue; }
    CChoiceItem* GetChosenItem() const { return GetItem(fValue); }
    /// Clamped to the entries; 0 chooses none. Sends nothing.
    virtual void SetValue(std::uint32_t index, Repaint when);

    std::uint32_t CountItems() const { return static_cast<std::uint32_t>(fItems.size()); }
    /// Null at or past the count.
    CChoiceItem* GetItemByPosition(std::uint32_t position) const;
    /// Null for 0.
    CChoiceItem* GetItem(std::uint32_t index) const { return index ? GetItemByPosition(index - 1) : nullptr; }
    /// 0 when absent, as for the first.
    std::uint32_t FindItemPosition(const CChoiceItem& item) const;
    /// 0 when absent.
    std::uint32_t FindItem(const CChoiceItem& item) const;
    bool IsItemEnabled(std::uint32_t index) const;
    bool IsItemSeparator(std::uint32_t index) const;
    bool IsItemSelectable(std::uint32_t index) const;
    /// Empty when absent.
    CStr GetItemText(std::uint32_t index) const;
    /// 0 when absent.
    std::uint64_t GetItemData(std::uint32_t index) const;

    // These do nothing for an index without an entry.
    void SetItemText(std::uint32_t index, const CStr& text, Repaint when);
    void EnableItem(std::uint32_t index, bool enabled, Repaint when);
    void SetItemData(std::uint32_t index, std::uint64_t data);

    /// Creates an entry of the control's own kind, localising the text, and appends it.
    CChoiceItem& AppendItem(const CStr& text, SyncNative sync = SyncNative::Yes, Repaint when = Repaint::Later);
    CChoiceItem& AppendSeparator(SyncNative sync = SyncNative::Yes, Repaint when = Repaint::Later);
    void AppendItemObject(std::unique_ptr<CChoiceItem> item, SyncNative sync, Repaint when);
    void PrependItemObject(std::unique_ptr<CChoiceItem> item, SyncNative sync, Repaint when);
    /// The index is clamped to 1..count + 1. The chosen entry stays chosen. Throws the system error 14 when the native
    /// list refuses the entry, which stays in the list all the same.
    void InsertItem(std::unique_ptr<CChoiceItem> item, std::uint32_t index, SyncNative sync, Repaint when);
    /// The index is clamped to 1..count. Removing the chosen entry chooses the one before it, or none.
    void RemoveItem(std::uint32_t index, SyncNative sync, Repaint when);
    void RemoveAllItems(SyncNative sync, Repaint when);
    void SyncSelection(Repaint when) { SelectNative(fValue, when); }
    /// Shows the entry's present text and images in the native list.
    virtual void RefreshItem(std::uint32_t index, Repaint when);

    void SetDropDownWidth(std::int32_t pixels);
    /// Whether the native list is dropped.
    bool IsDroppedDown() const;

    /// Selects the entry in the native control alone; 0 selects none.
    void SelectNative(std::uint32_t index, Repaint when);
    /// 0 when the native control has no selection.
    std::uint32_t GetNativeIndex() const;

    /// Reports a value, unless the list has no supervisor or no id, or the value is unchanged and the control does
    /// not report all. With `post` the message arrives later, through the supervisor's ReceiveMessage.
    virtual void SelectWithMessage(std::uint32_t start, std::uint32_t previous, std::uint32_t value, bool tracking,
                                   bool post);

protected:
    using CSystemControl::CSystemControl;

    /// Creates the native control at the end of a subclass's construction. The dropped list shows `visibleEntries`
    /// entries; below 1 it shows 32.
    void CreateNativeList(DWORD style, WindowTypeKind kind, std::int32_t visibleEntries);
    /// Deletes every entry without telling the native control, which is gone or going.
    void DeleteItems() noexcept { fItems.clear(); }

    /// The field height of the closed control.
    std::int32_t GetFieldHeight() const { return GetNativeRect().GetHeight(); }
    /// Sets the height of the closed field so that the native control is as high as its native rectangle.
    void FitFieldHeight();

    virtual std::unique_ptr<CChoiceItem> MakeItem(const CStr& text, ChoiceItemFlags flags) = 0;
    virtual DropDownState& GetDropDownState() const = 0;
    /// Whether an unchanged choice is reported too.
    virtual bool ReportsAll() const { return false; }
    /// Whether the native entries of separators are given their text too.
    virtual bool RefreshesSeparators() const { return false; }
    /// Whether a click on an entry that cannot be chosen, while the list is dropped, ends the notification at once.
    virtual bool StopsOnUnselectableChoice() const { return false; }

    bool OnNotifyCode(WORD code) override;
    LRESULT OnKey(const NativeMessage& message) override;
    LRESULT OnOtherMessage(const NativeMessage& message) override;
    /// The second of two quick clicks opens the list again, as the first did.
    LRESULT OnLeftButtonDoubleClick(const NativeMessage& message) override;

    /// The nearest selectable entry from `from` towards the first (backwards) or the last; `fallback` when none.
    std::uint32_t FindSelectableFrom(std::uint32_t from, bool backwards, std::uint32_t fallback) const;
    /// Shared by both kinds of list: the highlight of a dropped list passes over what cannot be chosen.
    void OnSelectionChange();
    void OnSelectionEnd();
    void OnSelectionCancel();
    void OnDropDown();
    void OnCloseUp();

    /// The entry that an owner-draw request asks for: the chosen one for the closed field of an empty list.
    CChoiceItem* GetItemToDraw(const DRAWITEMSTRUCT& request) const;
    /// Draws the entry of the request, or only its background when there is none.
    void DrawEntry(CChoicePort& port, const DRAWITEMSTRUCT& request);

    /// Whether the list was dropped at the last key-down.
    bool WasDroppedAtKeyDown() const { return fDroppedAtKeyDown; }
    void SetDroppedAtKeyDown(bool dropped) { fDroppedAtKeyDown = dropped; }

    /// The value alone, for a subclass that reports its own way.
    void StoreValue(std::uint32_t value) { fValue = value; }

private:
    /// Moves the dropped list sideways so that it stays on its monitor.
    void PlaceDroppedList(HWND list) const;
    void InsertNativeString(const CChoiceItem& item, std::uint32_t position, bool append);

    std::vector<std::unique_ptr<CChoiceItem>> fItems;
    std::uint32_t fValue = 0;
    bool fDroppedAtKeyDown = false;
};

}  // namespace Orvix
