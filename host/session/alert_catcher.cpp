/*
 * Catches message boxes on the current thread through a Windows hook, stores their text and closes
 * them. The hook finds the list through one global pointer, so only one AlertCatcher may live at a
 * time.
 */
#include "host/session/alert_catcher.h"

#include "host/system/failure.h"
#include "host/system/text.h"

namespace StandIn {
namespace {

constexpr int kMessageBoxTextId = 0xFFFF;

std::vector<std::string>* gTexts = nullptr;

std::string ReadText(HWND window) {
    // The extra place is for the terminating null, which the resize to the copied length then
    // removes.
    std::wstring text(::GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return ToUtf8(text);
}

void CatchAlert(HWND dialog) noexcept {
    const HWND label = ::GetDlgItem(dialog, kMessageBoxTextId);
    if (!label) return;
    try {
        gTexts->push_back(ReadText(label));
    } catch (const std::bad_alloc&) {
        // The text is lost, but the run must not wait for a click.
    }
    ::EndDialog(dialog, IDCANCEL);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // The code is tested first, as `sent` is only read for HC_ACTION. This hook runs after the
    // dialog has handled the message.
    if (code == HC_ACTION && sent->message == WM_INITDIALOG) CatchAlert(sent->hwnd);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

AlertCatcher::AlertCatcher(std::vector<std::string>& texts)
    : fHook(::SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, ::GetCurrentThreadId())) {
    if (!fHook) throw Failure{"the plug-in's alerts cannot be caught"};
    gTexts = &texts;
}

AlertCatcher::~AlertCatcher() {
    gTexts = nullptr;
}

}  // namespace StandIn
