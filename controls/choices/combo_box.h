#pragma once

#include "controls/choices/choice_list.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

class CKeyboardMessage;

// The options of a combo box beyond kCombo_Editable and kCombo_CustomItems. The layout may give those of the keys
// that pass to the window; the others are the control's own.
inline constexpr ComboOptions kCombo_Editing{0x4};
inline constexpr ComboOptions kCombo_TabToWindow{0x8};
/// The Enter character (3), not typed as Ctrl+C.
inline constexpr ComboOptions kCombo_EnterToWindow{0x10};
inline constexpr ComboOptions kCombo_ReturnToWindow{0x20};
inline constexpr ComboOptions kCombo_EscapeToWindow{0x40};
/// Key-downs of the left and right arrows.
inline constexpr ComboOptions kCombo_LeftRightToWindow{0x80};
inline constexpr ComboOptions kCombo_UpDownToWindow{0x100};
/// Characters that AcceptsCharacter refuses.
inline constexpr ComboOptions kCombo_RefusedToWindow{0x200};
/// While SetText runs: no text-changed message, and no editing-finished one.
inline constexpr ComboOptions kCombo_NoTextMessage{0x400};
inline constexpr ComboOptions kCombo_NoCommitMessage{0x800};

/// An entry of a combo box.
class CComboItem : public CChoiceItem {
public:
    using CChoiceItem::CChoiceItem;

    /// Draws the entry into a view's port as the list would, without a focus ring. The indent applies only with an
    /// owner view, whose state then decides whether the entry looks enabled and active.
    virtual void DrawInView(const CView& view, CSystemPort& port, const IntRect& rect, const DRAWITEMSTRUCT& request,
                            const CFill& fill, const CView* ownerView, bool highlighted);
};

/// A pane over one native "COMBOBOX": a drop-down list or, with kCombo_Editable, a drop-down with an edit field in
/// which the user types any text. Typing the text of an entry makes that entry the value.
///
/// Besides the index messages of the list it reports the course of an editing phase with plain value messages, each
/// passed up at once: EditingBegan when the box becomes the target in an active window, Changed after each change of
/// the text, and Committed when the phase ends or Return is typed. SetText reports nothing.
class CComboBox : public CChoiceList {
public:
    /// Reads "control_font", "view_id", "view_binding", "view_options", the frame, "max_items", "max_characters" and
    /// "combo_options" with "combo_editable" and "combo_custom_items".
    CComboBox(CView& parent, const CViewBuildContext& context);
    ~CComboBox() override;

    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    ComboOptions GetOptions() const { return fOptions; }
    bool IsEditable() const { return fOptions.Has(kCombo_Editable); }
    bool IsEditing() const { return IsEditable() && fOptions.Has(kCombo_Editing); }
    void SetEditing(bool on);
    /// The edit child, or null.
    HWND GetEditField() const { return fEditField; }

    // The text. Empty, and not to be set, without an edit field.

    CStr GetText() const;
    /// Reports nothing, not even the change of the value that the text may imply; all the text ends up selected.
    void SetText(const CStr& text, bool localise, Repaint when);
    void SetText(const CStr& text) override { SetText(text, true, Repaint::Later); }
    std::uint32_t GetTextLength() const { return GetText().GetLength(); }
    /// Whether "max_characters" leaves room for one more typed character.
    bool CanInsertCharacter() const;
    void GetEditSelection(std::uint32_t& start, std::uint32_t& end) const;
    /// An end of -1 is the end of the text.
    void SetEditSelection(std::int32_t start, std::int32_t end);
    void SelectAllText() { SetEditSelection(0, -1); }

    /// Makes the entry whose text the edit field holds the value, or none. True when the value changed.
    bool MatchTextToItem();
    /// The entry's text; for 0 or an index beyond the entries, the edit text.
    CStr GetItemTextOrText(std::uint32_t index) const;
    /// The first selectable entry of the text in its case, else the first in any case; 0 when none.
    std::uint32_t FindItemByText(const CStr& text) const;
    /// Clamps the index to the entries and moves it to the nearest selectable one. False when there is none; the
    /// index then ends on the last one tried, or 0 for an empty list.
    bool FindNearestSelectable(std::uint32_t& index, bool backwards) const;

    CChoiceItem& AddItem(const CStr& text, SyncNative sync = SyncNative::Yes, Repaint when = Repaint::Later) {
        return AppendItem(text, sync, when);
    }

    // In the pane's frame coordinates.
    IntRect GetEditRect() const;
    IntRect GetEditTextRect() const;
    IntRect GetArrowRect() const;

    // The clipboard.
    bool CanPaste() const;
    void Cut();
    void Copy();
    void Clear();
    void Paste();

    IntPoint GetMinimumSize() const override;
    IntPoint GetPreferredSize() const override;
    void AdjustBounds(const EdgeDeltas& change) override;
    void OnDraw(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;
    bool DrawItem(const DRAWITEMSTRUCT& request) override;

protected:
    std::unique_ptr<CChoiceItem> MakeItem(const CStr& text, ChoiceItemFlags flags) override;
    DropDownState& GetDropDownState() const override;
    bool RefreshesSeparators() const override { return true; }
    bool StopsOnUnselectableChoice() const override { return true; }
    bool OnNotifyCode(WORD code) override;

    void SendEditBegan();
    void EndEditing() { CommitEdit(); }
    /// After each change of the text while the list is closed.
    void OnEditChanged();
    /// Ends the editing: the text is matched against the entries again, and reported. Always true.
    bool CommitEdit();
    /// A command message with the box's id. Whether someone took it.
    bool SendCommand();

    /// Whether the options send the key of the edit field to the window.
    bool IsReportedKey(const CKeyboardMessage& key) const;
    virtual bool AcceptsCharacter(const CKeyboardMessage& key) const;
    /// The edit commands of the keyboard, and Return and Escape. True when handled; `toWindow` when the window is to
    /// have the key all the same.
    bool HandleEditShortcut(const CKeyboardMessage& key, bool& toWindow);

    // The edit field's messages.
    LRESULT HandleEditKey(const NativeMessage& message);
    LRESULT CallEditProc(const NativeMessage& message);
    LRESULT EditWindowProc(const NativeMessage& message);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnTookTarget() override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

private:
    static LRESULT CALLBACK EditFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void AttachEditField();
    void RestoreEditField() noexcept;
    /// Reports a change of the text, unless `silence` is among the options.
    void ReportText(ChangeKind kind, ComboOptions silence);
    bool HasSelection() const;

    ComboOptions fOptions;
    std::int32_t fMaxCharacters;
    HWND fEditField = nullptr;
    WNDPROC fPreviousEditProc = nullptr;
};

}  // namespace Orvix
