#pragma once

#include "core/base/weak_ref.h"
#include "core/platform/unique_handle.h"
#include "panes/menus/menu.h"

#include <memory>
#include <vector>

namespace Orvix {

class CKeyboardMessage;
class CWindow;

/// A row of menus over one native menu bar, each shown as a drop-down under its title. It owns its menus and gives
/// them their default target. The process owns the application's bar, which is its table of key shortcuts; a window
/// that shows a bar borrows it.
class CMenuBar : public IWindowMenuBar {
public:
    /// Throws CSystemError 14 when the system has no room for another menu.
    CMenuBar();
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;
    /// Leaves the window, then deletes the menus.
    ~CMenuBar() override;

    /// Makes a menu and appends it.
    template <class T = CMenu, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto menu = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *menu;
        AppendMenu(std::move(menu));
        return added;
    }

    /// The one set, else the keyboard target.
    virtual CMessenger* GetTarget() const;
    /// Null for the default. Answers the previous one.
    virtual CMessenger* SetTarget(CMessenger* target);

    // What a menu tells its bar.
    virtual void RenameMenu(CMenu& menu);
    virtual void UpdateMenuEnable(CMenu& menu);

    /// At min(position, count); null is ignored.
    virtual void InsertMenu(std::size_t position, std::unique_ptr<CMenu> menu);
    virtual void AppendMenu(std::unique_ptr<CMenu> menu);
    virtual void PrependMenu(std::unique_ptr<CMenu> menu);
    // Each hands the menu back, or null when there is no such menu.
    virtual std::unique_ptr<CMenu> RemoveMenu(CMenu& menu);
    virtual std::unique_ptr<CMenu> RemoveMenuAt(std::size_t index);
    /// The first with the id.
    virtual std::unique_ptr<CMenu> RemoveMenuById(CObjID id);
    virtual std::vector<std::unique_ptr<CMenu>> RemoveAllMenus();
    virtual void DeleteAllMenus();
    /// Has the window that shows the bar let go of it.
    virtual void ReleaseWindow();
    virtual std::vector<std::unique_ptr<CMenu>> DetachAndRemoveAll();
    virtual void Clear();

    std::size_t CountMenus() const { return fMenus.size(); }
    CMenu& GetMenu(std::size_t index) const { return *fMenus.at(index); }
    /// The count for a menu that is not in the bar.
    std::size_t IndexOf(const CMenu& menu) const;
    CWindow* GetWindow() const { return fWindow; }

    // In every menu's tree; the null id finds nothing.
    virtual CMenuItem* FindItem(CObjID id) const;
    virtual CMenu* FindMenu(CObjID id) const;

    virtual void ResetAll();
    /// Tells the target chain first, unless only the menus are updated.
    virtual void UpdateAll(MenuUpdateCause cause, MenuUpdateDepth depth);
    /// Every menu and item.
    void UpdateAll(MenuUpdateCause cause) override { UpdateAll(cause, MenuUpdateDepth::Items); }
    /// Offers the key to the menus in order.
    bool HandleKey(const CKeyboardMessage& message) override;

    HMENU GetNativeMenu() const override { return fNative.get(); }
    void SetWindow(CWindow* window) override { fWindow = window; }
    void ChooseItem(WORD nativeId, CModifierKeys modifiers, double time) override;

private:
    void Redraw();

    WeakRef<CMessenger> fTarget;
    std::vector<std::unique_ptr<CMenu>> fMenus;
    UniqueHandle<HMENU, ::DestroyMenu> fNative;
    CWindow* fWindow = nullptr;
};

}  // namespace Orvix
