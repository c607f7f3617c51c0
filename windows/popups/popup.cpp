#include "windows/popups/popup.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/time/clock.h"
#include "windows/tracking/view_tracker.h"
#include "windows/window/thread_windows.h"

#include <algorithm>
#include <vector>

namespace Orvix {
namespace {

constexpr IntPoint kDefaultSize{100, 100};

/// The oldest first.
std::vector<CPopup*>& GetOpenPopups() {
    static std::vector<CPopup*> popups;
    return popups;
}

/// Visits the open pop-ups from the newest on, until `visit` answers false. A visit may close or delete any of them.
void VisitFromNewest(auto visit) {
    const std::vector<WeakRef<CPopup>> popups{GetOpenPopups().rbegin(), GetOpenPopups().rend()};
    for (const WeakRef<CPopup>& popup : popups) {
        if (popup && !visit(*popup.Get())) return;
    }
}

bool UpdateIfClosed(bool anyClosed, UpdateWindows update) {
    if (anyClosed && update == UpdateWindows::Yes) UpdateAllWindows();
    return anyClosed;
}

}  // namespace

CPopup::CPopup(CView* ownerView, WindowFeatures features, const WindowPlacement& placement, CObjID id)
    : CWindow(ownerView ? ownerView->GetWindow() : nullptr, kWin_Popup, features, placement, id),
      fOwnerView(ownerView) {
    SetSupervisor(ownerView);
}

CPopup::CPopup(CMessenger* owner, CViewBuildContext& context) : CWindow(owner, kWin_Popup, context) {}

CPopup::~CPopup() {
    Close();
    // When a child's stop has thrown, OnStop was not reached.
    std::erase(GetOpenPopups(), this);
}

void CPopup::OpenAt(IntPoint point, RealPoint fractions, Rounding round) {
    if (IsRunning()) return;
    const IntPoint size = GetPopupSize();
    const IntPoint offset = TruncToIntPoint({round(size.x * fractions.x), round(size.y * fractions.y)});
    SetPlacement({kWinState_Normal, IntRect::At(point - offset, size)});

    const WeakRef self{this};
    Start();
    if (self) UpdateWholeNow();
}

bool CPopup::TrackOpeningPress(const CMouseEventInfo& press) {
    const WeakRef target{GetPressTarget(press)};
    if (!target) return false;
    if (target->IsEngaged() && !target->BecomeTarget(Force::No)) return false;
    if (!target) return false;

    CMouseEventInfo local = press;
    local.fPoint = target->GlobalToLocal(press.fPoint);
    target->TakeOverPress(local);
    return GetTickTime() - press.fTime > GetDoubleClickSeconds();
}

bool CPopup::PopUp(const CMouseEventInfo& press, IntPoint point, RealPoint fractions, Rounding round) {
    const WeakRef self{this};
    OpenAt(point, fractions, round);
    return self && IsRunning() && TrackOpeningPress(press);
}

void CPopup::ShowAndSelect() {
    KeepOnScreen(Shrink::No);
    CWindow::ShowAndSelect();
}

IntPoint CPopup::GetPopupSize() const {
    return kDefaultSize;
}

void CPopup::OnStart() {
    const WeakRef self{this};
    CWindow::OnStart();
    if (self && IsRunning()) GetOpenPopups().push_back(this);
}

void CPopup::OnStop() {
    std::erase(GetOpenPopups(), this);
    const WeakRef self{this};
    CWindow::OnStop();
    if (self) PassUpCommand(CCommandMessage{this, kMessage_PopupClosed});
}

bool CPopup::DoKeyboard(const CKeyboardMessage& message) {
    const bool closes = IsVisible() && IsActive() && IsEnabled() && (message.IsEnterKey() || message.IsEscapeKey());
    if (!closes) return CWindow::DoKeyboard(message);
    SetStopRequest(true);
    return true;
}

void CPopup::OnPrimaryDown(const CMouseEventInfo& event) {
    CViewTracker{*this}.Run(event);
}

bool CPopup::AnyOpen() {
    return !GetOpenPopups().empty();
}

bool CPopup::IsOwnedByOpenPopup(const CView* view) {
    return view && std::ranges::any_of(GetOpenPopups(), [&](CPopup* popup) { return popup->fOwnerView.Get() == view; });
}

bool CPopup::HideAll() {
    bool anyHidden = false;
    VisitFromNewest([&](CPopup& popup) {
        if (popup.IsVisible()) {
            anyHidden = true;
            popup.Hide();
        }
        return true;
    });
    return anyHidden;
}

bool CPopup::RequestStopAll() {
    for (CPopup* popup : GetOpenPopups()) {
        popup->SetStopRequest(true);
    }
    return AnyOpen();
}

bool CPopup::CloseNewerPopups(const CWindow* kept, UpdateWindows update) {
    bool anyClosed = false;
    VisitFromNewest([&](CPopup& popup) {
        if (&popup == kept) return false;
        anyClosed = true;
        popup.Stop();
        return true;
    });
    return UpdateIfClosed(anyClosed, update);
}

bool CPopup::ClosePopupsThrough(const CWindow* last, UpdateWindows update) {
    const bool anyOpen = AnyOpen();
    VisitFromNewest([&](CPopup& popup) {
        const bool isLast = &popup == last;
        popup.Stop();
        return !isLast;
    });
    return UpdateIfClosed(anyOpen, update);
}

bool CPopup::FilterClick(const CWindow* window, IntPoint screenPoint) {
    if (!AnyOpen() || GetOpenPopups().back() == window) return true;
    if (CPopup& newest = *GetOpenPopups().back(); !newest.AllowsOutsideClick(screenPoint)) {
        newest.Stop();
        return false;
    }
    // A press on the control that opened a pop-up is left to that control.
    const bool isOnOwner = window && IsOwnedByOpenPopup(ViewAtScreenPoint(RealPointFromInt(screenPoint)));
    if (!isOnOwner) CloseNewerPopups(window, UpdateWindows::Yes);
    return true;
}

}  // namespace Orvix
