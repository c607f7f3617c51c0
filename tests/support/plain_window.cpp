/*
 * A bare popup window whose procedure shows each message to the test's observer and then leaves it
 * to the system. The window finds its object through GWLP_USERDATA.
 */
#include "tests/support/plain_window.h"

#include "core/errors/system_error.h"

namespace Orvix {

PlainWindow::PlainWindow() {
    // For a second window the name is already registered; that call fails, and the class from the
    // first one serves.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.lpszClassName = L"PlainWindow";
    ::RegisterClassW(&windowClass);

    const auto [left, top, right, bottom] = kScreenRect;
    fWindow.reset(::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, left, top, right - left,
                                    bottom - top, nullptr, nullptr, nullptr, nullptr));
    ThrowLastErrorIfNull(Get());
    ::SetWindowLongPtrW(Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::UpdateWindow(Get());
}

void PlainWindow::TakeInput() const {
    ::SetForegroundWindow(Get());
    ::SetFocus(Get());
    ::SetCursorPos((kScreenRect.left + kScreenRect.right) / 2, (kScreenRect.top + kScreenRect.bottom) / 2);

    // The display server answers both in its own time, and Wine then releases the keys that a test holds.
    constexpr DWORD kQuietMilliseconds = 200;
    // Ends only once 200 milliseconds pass without new input; whatever arrives sooner is
    // dispatched and the wait starts afresh.
    do {
        DispatchWaitingMessages();
    } while (::MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_INPUT) != WAIT_TIMEOUT);
}

LRESULT CALLBACK PlainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* self = reinterpret_cast<const PlainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Null until the constructor has stored the pointer, so the messages sent during creation
    // reach no observer.
    if (self && self->fObserver) self->fObserver(message, wParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void DispatchWaitingMessages() {
    for (MSG message{}; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace Orvix
