#pragma once

#include "core/base/weak_ref.h"
#include "core/services/service.h"
#include "windows/desktop/monitor_set.h"

namespace Orvix {

class CWindow;

/// The service that knows the monitors, and what holds for all windows at once: whether one of them is modal, and
/// whether one has taken the whole screen.
class CDesktop : public CMonitorSet {
public:
    static CDesktop* Get(IfMissing ifMissing);

    CDesktop();

    void Refresh() { SetMonitors(ReadMonitors()); }

    // Both kinds of bracket nest, and an end without a beginning does nothing.

    bool IsModal() const { return fModalCount > 0; }
    void BeginModal();
    void EndModal();

    /// In force only while the application is active.
    bool IsFullScreen() const { return fFullScreen; }
    void BeginFullScreen();
    void EndFullScreen();
    void SetAppActive(bool active);

    /// The window that a drag from outside is over, or null.
    CWindow* GetDragWindow() const;
    void SetDragWindow(CWindow* window);

private:
    void ApplyFullScreen();

    WeakRef<CWindow> fDragWindow;
    std::uint32_t fModalCount = 0;
    std::uint32_t fFullScreenCount = 0;
    bool fAppActive;
    bool fFullScreen = false;
};

inline CDesktop& TheDesktop() {
    return *CDesktop::Get(IfMissing::Create);
}

}  // namespace Orvix
