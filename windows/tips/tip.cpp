#include "windows/tips/tip.h"

#include "core/process/process.h"
#include "core/time/clock.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

/// For this many seconds after a tip was seen to go, the next one comes without delay.
constexpr double kQuickSwitchSeconds = 1.0;

CTip* gCurrentTip = nullptr;
CTip* gStatusTip = nullptr;
bool gTipsEnabled = true;
/// When the last tip went, if it had been visible and none has been current since.
std::optional<double> gLastHideTime;

bool DismissesTips(UINT message) {
    return (WM_KEYDOWN <= message && message <= WM_UNICHAR) || (WM_MOUSEMOVE < message && message <= WM_XBUTTONDBLCLK);
}

}  // namespace

CTip::CTip(CView& view, const CStr& text, TipKind kind, const IntRect& rect, std::uint32_t extra)
    : fView(view), fText(text), fKind(kind), fRect(rect), fExtra(extra) {}

CTip::~CTip() {
    if (gCurrentTip == this) HideCurrent();
    if (gStatusTip == this) ClearStatus();
}

void CTip::SetCurrent(CTip* tip) {
    if (!gTipsEnabled) tip = nullptr;
    if (tip == gCurrentTip) return;

    if (CTip* const previous = std::exchange(gCurrentTip, tip)) {
        gLastHideTime = previous->IsShowing() ? std::optional{GetTickTime()} : std::nullopt;
        previous->Hide();
    }
    if (!tip) return;
    const std::optional hideTime = std::exchange(gLastHideTime, std::nullopt);
    tip->Show(hideTime && GetTickTime() - *hideTime <= kQuickSwitchSeconds ? TipDelay::None : TipDelay::Standard);
}

void CTip::EnableTips(bool enable) {
    if (!enable) HideCurrent();
    gTipsEnabled = enable;
}

void CTip::RelayToCurrent(const MSG& message) {
    if (!gCurrentTip) return;
    if (DismissesTips(message.message)) {
        gCurrentTip->Refresh();
    } else if (gCurrentTip->fWindow) {
        gCurrentTip->fWindow->RelayEvent(message);
    }
}

void CTip::OnTextRequest(NMTTDISPINFOW& request) {
    if (!gCurrentTip) return;
    const CStr text = gCurrentTip->fView.GetTipText(*gCurrentTip);
    // The view may have taken its tip away meanwhile.
    if (text.HasText() && gCurrentTip && gCurrentTip->fWindow)
        gCurrentTip->fWindow->Answer(request, text.ToStdWString());
}

void CTip::SetStatus(CTip* tip) {
    if (std::exchange(gStatusTip, tip) == tip || !tip) return;
    const WeakRef view{&tip->fView};
    const CStr text = tip->GetStatusText();
    if (const CProcess* const process = CurrentProcess()) process->ForwardToPaneWindow(text, view.Get());
}

void CTip::Show(TipDelay delay) {
    Hide();
    const CWindow* const window = fView.GetWindow();
    const IntRect area = fView.LocalToWindowRect(fRect.IsEmpty() ? fView.GetTipRect(*this) : fRect);
    if (!window || !window->GetWindowHandle() || area.IsEmpty()) return;

    const CTipWindow::Tool tool{.window = window->GetWindowHandle(),
                                .carrier = fView.PassUpRequest(),
                                .id = static_cast<UINT_PTR>(fKind),
                                .area = area};
    fWindow.emplace(tool, fText.Localized().ToStdWString(), delay);
}

void CTip::Hide() {
    fWindow.reset();
}

void CTip::Refresh() {
    // The release of the key or button that dismissed the tip comes here too.
    if (!fWindow) return;
    if (IsShowing()) {
        Hide();
    } else {
        HideCurrent();
    }
}

CStr CTip::GetStatusText() const {
    const CStr text = fText.Localized();
    return text.HasText() ? text : fView.OnStatusTip(*this);
}

}  // namespace Orvix
