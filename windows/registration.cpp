#include "windows/registration.h"

#include "layout/building/builder_registry.h"
#include "windows/alerts/alert.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/desktop/desktop.h"
#include "windows/mdi/document_window.h"
#include "windows/mdi/mdi_frame.h"
#include "windows/mdi/mdi_pane.h"
#include "windows/popups/popup.h"
#include "windows/size_box/size_box.h"
#include "windows/tips/tip.h"
#include "windows/views/pane_builder.h"
#include "windows/window/dialog.h"
#include "windows/window/floater.h"
#include "windows/window/thread_windows.h"
#include "windows/window/toolbar.h"
#include "windows/window/window_builder.h"

namespace Orvix {
namespace {

class CInterfaceHooks final : public IInterfaceHooks {
public:
    IMouseWindow* FindWindowAt(RealPoint screenPoint) override { return FindWindowAtScreenPoint(screenPoint); }
    void ClearMouseView() override { CView::ClearMouseView(); }
    void SetArrowCursor() override { GetArrowCursor().Show(); }

    bool FilterPopupClick(HWND window, IntPoint screenPoint) override {
        if (!CPopup::AnyOpen()) return true;
        if (CWindow* const ours = CWindow::FromHandleOrAncestor(window)) return CPopup::FilterClick(ours, screenPoint);
        CPopup::CloseAll(UpdateWindows::Yes);
        return true;
    }

    bool LeaveFloatingWindow(CMessenger& target) override {
        const auto* const view = dynamic_cast<CView*>(&target);
        CWindow* const window = view ? view->GetWindow() : nullptr;
        if (!window || !window->IsFloatingKind()) return false;
        const WeakRef owner{window->FindOwner()};
        window->GiveUpTarget(Force::No);
        if (owner) owner->Select();
        return true;
    }

    bool OfferKeyToThreadWindows(const CKeyboardMessage& message) override { return FindThreadWindow(message); }

    void EnableTips(bool enabled) override { CTip::EnableTips(enabled); }
    void RelayToTip(const MSG& message) override { CTip::RelayToCurrent(message); }
    void SetStatusText(const CStr& text, CView& view) override {
        if (CWindow* const window = view.GetWindow()) window->SetStatusText(text, view);
    }

    void BeginModal() override { TheDesktop().BeginModal(); }
    void EndModal() override {
        if (CDesktop* const desktop = CDesktop::Get(IfMissing::GiveNull)) desktop->EndModal();
    }
    bool IsModal() const override {
        const CDesktop* const desktop = CDesktop::Get(IfMissing::GiveNull);
        return desktop && desktop->IsModal();
    }
    void SetAppActive(bool active) override {
        if (CDesktop* const desktop = CDesktop::Get(IfMissing::GiveNull)) desktop->SetAppActive(active);
    }
};

void RegisterBuilders() {
    RegisterViewBuilders();
    BuilderRegistry::Register<CWindowBuilder<CWindow>>("CWindow");
    BuilderRegistry::Register<CWindowBuilder<CDialog>>("CDialog");
    BuilderRegistry::Register<CWindowBuilder<CAlert>>("CAlert");
    BuilderRegistry::Register<CWindowBuilder<CPopup>>("CPopup");
    BuilderRegistry::Register<CWindowBuilder<CMDIFrame>>("CMDIFrame");
    BuilderRegistry::Register<CWindowBuilder<CDocumentWindow>>("CDocumentWindow");
    BuilderRegistry::Register<CWindowBuilder<CToolbar>>("CToolbar");
    BuilderRegistry::Register<CWindowBuilder<CFloater>>("CFloater");
    BuilderRegistry::Register<CPaneBuilder<CSizeBox>>("CSizeBox");
    BuilderRegistry::Register<CPaneBuilder<CMDIPane>>("CMDIPane");
}

}  // namespace

void RegisterWindows() {
    static CInterfaceHooks hooks;
    SetInterfaceHooks(&hooks);
    RegisterBuilders();
}

void UnregisterWindows() noexcept {
    SetInterfaceHooks(nullptr);
}

}  // namespace Orvix
