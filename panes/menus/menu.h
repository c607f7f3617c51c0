#pragma once

#include "core/base/weak_ref.h"
#include "core/input/event_info.h"
#include "core/platform/unique_handle.h"
#include "core/text/str.h"
#include "panes/menus/group_item.h"

namespace Orvix {

class CMenuBar;

/// How a menu starts out.
using MenuOptions = Flags<struct MenuOptionsTag>;
/// Sends no menu message about the menu itself.
inline constexpr MenuOptions kMenu_NoMessage{0x1};
/// An unanswered enabling of the menu keeps its state.
inline constexpr MenuOptions kMenu_NoDefaults{0x2};
inline constexpr MenuOptions kMenu_Enabled{0x4};
inline constexpr MenuOptions kMenu_DefaultEnabled{0x10};

/// A native pop-up menu and the tree of items in it. It is owned by its menu bar, or by the pane or dialog that
/// pops it up; its items, by the menu.
///
/// Its messages and commands go to its target: the one set, else the menu bar's, else the keyboard target.
class CMenu : public CGroupItem, public CWeakReferent {
public:
    /// Throws CSystemError 14 when the system has no room for another menu.
    CMenu(CObjID id, MenuOptions options);
    /// The title is localised.
    CMenu(const CStr& title, CObjID id, MenuOptions options);
    /// Leaves the menu bar, deletes the items and destroys the native menu.
    ~CMenu() override;

    HMENU GetNativeMenu() const { return fNative.get(); }
    CMenuBar* GetMenuBar() const { return fMenuBar; }
    /// For the menu bar alone.
    void SetMenuBar(CMenuBar* menuBar) { fMenuBar = menuBar; }

    /// Null for the default. Answers the previous one.
    virtual CMessenger* SetTarget(CMessenger* target);
    virtual bool WantsMenuMessage() const { return !fFlags.Has(kNoMessage); }
    virtual bool AppliesDefaults() const { return !fFlags.Has(kNoDefaults); }
    virtual bool GetDefaultEnabled() const { return fFlags.Has(kDefaultEnabled); }
    virtual void SetWantsMenuMessage(bool wants) { fFlags.Set(kNoMessage, !wants); }
    virtual void SetAppliesDefaults(bool applies) { fFlags.Set(kNoDefaults, !applies); }
    virtual void SetDefaultEnabled(bool enabled) { fFlags.Set(kDefaultEnabled, enabled); }

    // The native entry at a position of this menu's native menu.
    virtual void SetItemEnabledAt(std::uint32_t position, bool enabled);
    virtual void SetItemCheckedAt(std::uint32_t position, bool checked);
    virtual void SetItemTextAt(std::uint32_t position, const CStr& text);

    /// Shows the menu beside the event's point, in screen coordinates, and carries out the choice. The fractions say
    /// where the point lies on the menu: 0 its left or top edge, 1 its right or bottom edge. The menu's messages and
    /// commands go to the target (the keyboard target for null) meanwhile. Nothing happens when the target belongs to
    /// no window. What the chosen command throws passes on, after all has been restored.
    virtual void TrackPopup(CMessenger* target, const CMouseEventInfo& event, double fractionX, double fractionY);
    /// Whether the menu was last closed at or after the time, in seconds of the tick count: a press that closed the
    /// menu must not open it again.
    virtual bool ClosedSince(double time) const;

    /// The menu that is being popped up just now; null when none is.
    static CMenu* GetTrackedMenu();

    CMessenger* GetTarget() const override;
    CMenu* GetOwningMenu() const override { return const_cast<CMenu*>(this); }
    std::uint32_t GetNativePosition() const override { return 0; }
    /// Leaves the menu bar too.
    std::unique_ptr<CMenuItem> Detach() override;
    CMenu* FindMenu(CObjID id) override;
    bool IsEnabled() const override { return fFlags.Has(kEnabled); }
    /// The menu bar shows the change.
    void SetEnabled(bool enabled, CMenu* menu, std::uint32_t position) override;
    /// The title.
    CStr GetText() const override { return fTitle; }
    /// The menu bar shows the change.
    void SetText(const CStr& text, CMenu* menu, std::uint32_t position) override;
    std::uint32_t ResetNative(CMenu& menu, std::uint32_t position) override;
    /// Tells the target chain first, unless only the menus are updated.
    void Update(MenuUpdateCause cause, MenuUpdateDepth depth) override;
    std::uint32_t UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                               MenuUpdateDepth depth) override;

private:
    using Bits = Flags<struct MenuBitsTag>;
    static constexpr Bits kNoMessage{0x1};
    static constexpr Bits kNoDefaults{0x2};
    static constexpr Bits kEnabled{0x4};
    static constexpr Bits kDefaultEnabled{0x8};
    static constexpr Bits kEnableAnswered{0x10};

    static Bits FromOptions(MenuOptions options);
    UINT GetTrackingFlags(const CMouseEventInfo& event, double fractionX, double fractionY) const;

    CMenuBar* fMenuBar = nullptr;
    WeakRef<CMessenger> fTarget;
    UniqueHandle<HMENU, ::DestroyMenu> fNative;
    Bits fFlags;
    CStr fTitle;
    /// Milliseconds of the tick count.
    std::uint32_t fLastCloseTime = 0;
};

}  // namespace Orvix
