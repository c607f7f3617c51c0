#include "tests/support/cancel_clicker.h"

#include <chrono>
#include <string_view>
#include <utility>

namespace Orvix {

namespace {

struct Search {
    std::wstring_view title;
    HWND button = nullptr;
};

BOOL CALLBACK FindCancel(HWND window, LPARAM found) {
    auto& search = *reinterpret_cast<Search*>(found);
    wchar_t title[128]{};
    // Not GetWindowTextW: it asks the window's thread, which answers only between the steps of its work, and the
    // window could come and go while the question waits.
    ::InternalGetWindowText(window, title, static_cast<int>(std::size(title)));
    if (!::IsWindowVisible(window) || std::wstring_view{title} != search.title) return TRUE;
    const HWND button = ::FindWindowExW(window, nullptr, L"BUTTON", L"Cancel");
    if (!button || !::IsWindowVisible(button)) return TRUE;
    search.button = button;
    return FALSE;
}

void Click(HWND button) {
    RECT frame{};
    ::GetWindowRect(button, &frame);
    ::SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

}  // namespace

CancelClicker::CancelClicker(DWORD threadId, std::wstring title)
    : fTitle(std::move(title)), fThread([this, threadId](std::stop_token stop) { Watch(stop, threadId); }) {}

void CancelClicker::Watch(const std::stop_token& stop, DWORD threadId) const {
    while (!stop.stop_requested()) {
        Search search{fTitle};
        ::EnumThreadWindows(threadId, FindCancel, reinterpret_cast<LPARAM>(&search));
        if (search.button) {
            Click(search.button);
            fClicked = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace Orvix
