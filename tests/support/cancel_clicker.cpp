#include "tests/support/cancel_clicker.h"

#include "tests/support/held_input.h"

#include <chrono>
#include <iterator>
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

// The button is another thread's, so the press and the release carry the point: see MakeButtonInputAt.
void Click(HWND button) {
    RECT frame{};
    ::GetWindowRect(button, &frame);
    const POINT middle{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    INPUT inputs[] = {MakeButtonInputAt(MOUSEEVENTF_LEFTDOWN, Stroke::Down, middle),
                      MakeButtonInputAt(MOUSEEVENTF_LEFTDOWN, Stroke::Up, middle)};
    ::SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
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
