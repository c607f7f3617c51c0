#pragma once

#include "core/text/str.h"
#include "panes/menus/key_shortcut.h"
#include "panes/menus/menu_item.h"

namespace Orvix {

class CSystemPort;

/// How a text item starts out, and what it does when nobody answers for it.
using MenuItemOptions = Flags<struct MenuItemOptionsTag>;
/// Sends no menu message: the item keeps whatever state it has.
inline constexpr MenuItemOptions kItem_NoMessages{0x1};
/// What the target chain leaves unanswered keeps its state instead of returning to the defaults.
inline constexpr MenuItemOptions kItem_NoDefaults{0x2};
inline constexpr MenuItemOptions kItem_Enabled{0x4};
inline constexpr MenuItemOptions kItem_Checked{0x8};
inline constexpr MenuItemOptions kItem_DefaultEnabled{0x10};
inline constexpr MenuItemOptions kItem_DefaultChecked{0x20};
/// The native entry shows the text without its "&" mnemonic markers.
inline constexpr MenuItemOptions kItem_StripMnemonics{0x40};

/// An item that shows a text, perhaps with its key shortcut after a tab, and may be enabled and checked. Before a
/// menu shows, it asks the target chain by a menu message how it is; what nobody answers returns to its defaults.
/// It changes its native entry only when its own state changes.
class CTextItem : public CSoloItem {
public:
    /// The text is localised; it is the default text and, at first, the one shown.
    CTextItem(const CStr& text, CObjID id, MenuItemOptions options);
    CTextItem(const CStr& text, const KeyShortcut& key, CObjID id, MenuItemOptions options);
    ~CTextItem() override;

    virtual bool WantsMenuMessages() const { return !fFlags.Has(kNoMessages); }
    virtual bool AppliesDefaults() const { return !fFlags.Has(kNoDefaults); }
    virtual bool GetDefaultEnabled() const { return fFlags.Has(kDefaultEnabled); }
    virtual bool GetDefaultChecked() const { return fFlags.Has(kDefaultChecked); }
    virtual void SetWantsMenuMessages(bool wants) { fFlags.Set(kNoMessages, !wants); }
    virtual void SetAppliesDefaults(bool applies) { fFlags.Set(kNoDefaults, !applies); }
    virtual void SetDefaultEnabled(bool enabled) { fFlags.Set(kDefaultEnabled, enabled); }
    virtual void SetDefaultChecked(bool checked) { fFlags.Set(kDefaultChecked, checked); }

    virtual const KeyShortcut& GetKey() const { return fKey; }
    /// With a null menu the item finds its own place.
    virtual void SetKey(const KeyShortcut& key, CMenu* menu, std::uint32_t position);
    virtual const CStr& GetDefaultText() const { return fDefaultText; }
    /// Localised; the text shown stays.
    virtual void SetDefaultText(const CStr& text);

    std::uint32_t InsertNative(CMenu& menu, std::uint32_t position) override;
    bool IsEnabled() const override { return fFlags.Has(kEnabled); }
    void SetEnabled(bool enabled, CMenu* menu, std::uint32_t position) override;
    bool IsChecked() const override { return fFlags.Has(kChecked); }
    void SetChecked(bool checked, CMenu* menu, std::uint32_t position) override;
    CStr GetText() const override { return fDisplayText; }
    void SetText(const CStr& text, CMenu* menu, std::uint32_t position) override;
    std::uint32_t ResetNative(CMenu& menu, std::uint32_t position) override;
    std::uint32_t UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                               MenuUpdateDepth depth) override;
    /// Chooses the item when it is enabled and the key is its shortcut; repeats of a held key count.
    bool HandleKey(const CKeyboardMessage& message) override;

    /// What the native entry shows: the text, then a tab and the shortcut when it has a name.
    CStr GetNativeText() const;

private:
    using Bits = Flags<struct TextItemBitsTag>;
    static constexpr Bits kNoMessages{0x1};
    static constexpr Bits kNoDefaults{0x2};
    static constexpr Bits kEnabled{0x4};
    static constexpr Bits kChecked{0x8};
    static constexpr Bits kDefaultEnabled{0x10};
    static constexpr Bits kDefaultChecked{0x20};
    static constexpr Bits kEnableAnswered{0x40};
    static constexpr Bits kCheckAnswered{0x80};
    static constexpr Bits kTextAnswered{0x100};
    static constexpr Bits kKeySet{0x200};
    static constexpr Bits kStripMnemonics{0x400};

    static Bits FromOptions(MenuItemOptions options);
    /// The given place, else the item's own; none when it lies in no menu.
    std::optional<NativePlace> FindPlace(CMenu* menu, std::uint32_t position) const;
    void ApplyDefaults(CMenu& menu, std::uint32_t position);

    Bits fFlags;
    CStr fDefaultText;
    CStr fDisplayText;
    KeyShortcut fKey;
};

/// A text item that, when chosen, sends its command to the target, whose supervisors get it if it declines.
class CCommandItem : public CTextItem {
public:
    using CTextItem::CTextItem;

    /// The text shown, at the point, in the large interface font.
    virtual void DrawText(CSystemPort& port, IntPoint point) const;

    /// A CMenuCommand to the target; false without one, or when nobody took it.
    bool Choose(const MenuChoiceRecord& choice) override;
};

}  // namespace Orvix
