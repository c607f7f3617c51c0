#pragma once

#include "core/base/weak_ref.h"
#include "drawing/fonts/font.h"
#include "drawing/ports/text_options.h"
#include "panes/scrolling/scroll_pane.h"

namespace Orvix {

class CCommandMessage;
class CEditString;
class CKeyboardMessage;
class CMenu;
class CMenuMessage;
class CValueMessage;

/// A scroll pane that can lay a text field over part of its content for editing in place, and that carries a
/// context menu. The field is a child of the sheet; it is made by BeginEdit and lives until the next BeginEdit or the
/// sheet's end, and is only hidden in between.
class CSheet : public CScrollPane {
public:
    static constexpr ViewOptions kDefaultOptions = kView_ContextClick;
    static constexpr ViewBinding kDefaultBinding = kBind_Sizeable | kBind_Scrollable | kBind_LimitTopLeft;
    /// What a sheet always has, and never has, whatever it is given.
    static constexpr ViewOptions kForcedOptions = kView_InvalidOnActivate;
    static constexpr ViewOptions kForbiddenOptions = kView_DrawParts;
    static ViewOptions AdjustOptions(ViewOptions options) {
        return options.Without(kForbiddenOptions) | kForcedOptions;
    }

    /// Reads the generic pane properties with the sheet's defaults, and "view_bounds_width" and "view_bounds_height"
    /// as the content's size.
    CSheet(CView& parent, const CViewBuildContext& context);
    CSheet(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
           ViewBinding binding, IntPoint contentSize, CObjID id);
    /// Ends the edit and deletes the field before the pane closes.
    ~CSheet() override;

    /// Null by default. The sheet borrows the menu.
    virtual CMenu* GetContextMenu() const { return fContextMenu; }
    virtual void SetContextMenu(CMenu* menu) { fContextMenu = menu; }

    /// The field while it is shown and enabled, else null.
    virtual CEditString* GetActiveEditor() const;
    virtual bool IsEditing() const { return GetActiveEditor() != nullptr; }
    /// Shows `text` for editing in a new field over `rect` (local, kept within the bounds), and with `select` gives it
    /// the keyboard and selects all of it.
    virtual CEditString& BeginEdit(const IntRect& rect, const CFont& font, const CStr& text, TextAlign alignment,
                                   bool select);
    /// Hides and disables the field.
    virtual void EndEdit();

    // What the sheet does with the messages that no cell takes. Not handled here, except for the keys below.
    virtual bool DoMenuFallback(const CMenuMessage&) { return false; }
    virtual bool DoCommandFallback(const CCommandMessage&) { return false; }
    virtual bool DoValueFallback(const CValueMessage&) { return false; }
    /// Return or Enter in the field, while it holds the keyboard, ends the edit.
    virtual bool DoKeyFallback(const CKeyboardMessage& message);

protected:
    /// Makes the field over the rectangle grown by a pixel on the left, right and bottom, hidden and disabled.
    virtual CEditString& CreateEditor(const IntRect& rect, const CFont& font, TextAlign alignment);

    bool DoCommand(const CCommandMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    /// Keys reach the fall-back only while the sheet can be used; then Tab.
    bool DoKeyboard(const CKeyboardMessage& message) override;

    // Each of these ends the edit.
    void AdjustBounds(const EdgeDeltas& change) override;
    void OnWillScroll(IntPoint delta) override;
    void OnDeactivated() override;
    void OnTargetLost() override;

    /// The keyboard handling of a plain view, for subclasses that route the keys themselves.
    bool DoViewKeyboard(const CKeyboardMessage& message) { return CScrollPane::DoKeyboard(message); }

    // Paint with the back fill, its pattern lined up with the sheet.
    void FillWithBack(CSystemPort& port, const IntRect& rect) const;
    void FillWithBack(CSystemPort& port, const CRegion& region) const;

private:
    CMenu* fContextMenu = nullptr;
    WeakRef<CEditString> fEditField;
};

}  // namespace Orvix
