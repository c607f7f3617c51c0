#include "panes/menus/menu.h"

#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"
#include "core/ids/standard_ids.h"
#include "core/messages/messenger.h"
#include "core/time/clock.h"
#include "panes/menus/menu_bar.h"
#include "panes/menus/native_menu_entry.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr double kNearThird = 1.0 / 3;
constexpr double kFarThird = 2.0 / 3;

CMenu* gTrackedMenu = nullptr;

UniqueHandle<HMENU, ::DestroyMenu> CreateNativePopupMenu() {
    UniqueHandle<HMENU, ::DestroyMenu> menu{::CreatePopupMenu()};
    ThrowErrorCodeIfFalse(menu != nullptr, ERROR_NOT_ENOUGH_MEMORY);
    return menu;
}

}  // namespace

CMenu::CMenu(CObjID id, MenuOptions options)
    : CGroupItem(id), fNative(CreateNativePopupMenu()), fFlags(FromOptions(options)) {}

CMenu::CMenu(const CStr& title, CObjID id, MenuOptions options) : CMenu(id, options) {
    fTitle = title.Localized();
}

CMenu::~CMenu() {
    if (gTrackedMenu == this) gTrackedMenu = nullptr;
    DisposeItems();
    if (fMenuBar) static_cast<void>(fMenuBar->RemoveMenu(*this).release());
}

CMenu::Bits CMenu::FromOptions(MenuOptions options) {
    Bits bits;
    bits.Set(kNoMessage, options.Has(kMenu_NoMessage));
    bits.Set(kNoDefaults, options.Has(kMenu_NoDefaults));
    bits.Set(kEnabled, options.Has(kMenu_Enabled));
    bits.Set(kDefaultEnabled, options.Has(kMenu_DefaultEnabled));
    return bits;
}

CMessenger* CMenu::SetTarget(CMessenger* target) {
    CMessenger* const previous = fTarget.Get();
    fTarget = target;
    return previous;
}

void CMenu::SetItemEnabledAt(std::uint32_t position, bool enabled) {
    SetEntryStateBits(fNative.get(), position, kEntry_Disabled, !enabled);
}

void CMenu::SetItemCheckedAt(std::uint32_t position, bool checked) {
    SetEntryStateBits(fNative.get(), position, MFS_CHECKED, checked);
}

void CMenu::SetItemTextAt(std::uint32_t position, const CStr& text) {
    SetEntryText(fNative.get(), position, text.ToStdWString());
}

CMenu* CMenu::GetTrackedMenu() {
    return gTrackedMenu;
}

UINT CMenu::GetTrackingFlags(const CMouseEventInfo& event, double fractionX, double fractionY) const {
    UINT flags = TPM_RETURNCMD | TPM_NONOTIFY;
    if (event.fButton == kMouseButton_Context) flags |= TPM_RIGHTBUTTON;
    if (fractionX > kFarThird) {
        flags |= TPM_RIGHTALIGN;
    } else if (fractionX > kNearThird) {
        flags |= TPM_CENTERALIGN;
    }
    if (fractionY > kFarThird) {
        flags |= TPM_BOTTOMALIGN;
    } else if (fractionY > kNearThird) {
        flags |= TPM_VCENTERALIGN;
    }
    return flags;
}

void CMenu::TrackPopup(CMessenger* target, const CMouseEventInfo& event, double fractionX, double fractionY) {
    if (!target) target = CurrentTarget();
    const HWND owner = target ? target->PassUpQuery() : nullptr;
    if (!owner) return;

    // Whatever the chosen command does, even throw, pop up another menu or delete this one, all is given back.
    const WeakRef<CMessenger> previousTarget = std::exchange(fTarget, WeakRef<CMessenger>{target});
    CMenu* const previousTracked = std::exchange(gTrackedMenu, this);
    const WeakRef<CMenu> self{this};
    const ScopeExit restore{[&]() noexcept {
        gTrackedMenu = previousTracked;
        if (!self) return;
        fTarget = previousTarget;
        fLastCloseTime = ::GetTickCount();
    }};

    Update(MenuUpdateCause::Display, MenuUpdateDepth::Items);
    const int x = static_cast<int>(event.fPoint.x);
    const int y = static_cast<int>(event.fPoint.y) - 1;
    const BOOL chosen =
        ::TrackPopupMenu(fNative.get(), GetTrackingFlags(event, fractionX, fractionY), x, y, 0, owner, nullptr);
    if (chosen == 0 || chosen == -1) return;
    if (CMenuItem* const item = FindItem(CObjID{static_cast<std::uint32_t>(chosen)}))
        item->Choose(MenuChoiceRecord{item, event.fModifiers, event.fTime, false, false});
}

bool CMenu::ClosedSince(double time) const {
    return MillisecondsToSeconds(fLastCloseTime) >= time;
}

CMessenger* CMenu::GetTarget() const {
    if (CMessenger* const target = fTarget.Get()) return target;
    if (fMenuBar) return fMenuBar->GetTarget();
    return CurrentTarget();
}

std::unique_ptr<CMenuItem> CMenu::Detach() {
    std::unique_ptr detached = CGroupItem::Detach();
    if (fMenuBar) detached = fMenuBar->RemoveMenu(*this);
    return detached;
}

CMenu* CMenu::FindMenu(CObjID id) {
    if (id && id == GetId()) return this;
    return CGroupItem::FindMenu(id);
}

void CMenu::SetEnabled(bool enabled, CMenu* /*menu*/, std::uint32_t /*position*/) {
    if (enabled != IsEnabled()) {
        fFlags.Set(kEnabled, enabled);
        if (fMenuBar) fMenuBar->UpdateMenuEnable(*this);
    }
    fFlags.Set(kEnableAnswered);
}

void CMenu::SetText(const CStr& text, CMenu* /*menu*/, std::uint32_t /*position*/) {
    const CStr localized = text.Localized();
    if (localized == fTitle) return;
    fTitle = localized;
    if (fMenuBar) fMenuBar->RenameMenu(*this);
}

std::uint32_t CMenu::ResetNative(CMenu& menu, std::uint32_t position) {
    if (AppliesDefaults()) SetEnabled(GetDefaultEnabled(), nullptr, 0);
    return CGroupItem::ResetNative(menu, position);
}

void CMenu::Update(MenuUpdateCause cause, MenuUpdateDepth depth) {
    if (depth == MenuUpdateDepth::Items) {
        if (CMessenger* const target = GetTarget()) target->NotifyUp(this, cause);
    }
    CGroupItem::Update(cause, depth);
}

std::uint32_t CMenu::UpdateNative(CMessenger& target, CMenu& menu, std::uint32_t position, MenuUpdateCause cause,
                                  MenuUpdateDepth depth) {
    if (WantsMenuMessage()) {
        fFlags.Clear(kEnableAnswered);
        target.HandleMenuMessage(CMenuMessage{GetId(), this, &menu, position, cause});
        if (AppliesDefaults() && !fFlags.Has(kEnableAnswered)) SetEnabled(GetDefaultEnabled(), nullptr, 0);
    }
    return CGroupItem::UpdateNative(target, menu, position, cause, depth);
}

}  // namespace Orvix
