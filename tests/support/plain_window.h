#pragma once

#include "core/platform/unique_handle.h"

#include <functional>

namespace Orvix {

/// A visible native window without a frame that owes nothing to the framework, and lets a test see its messages.
class PlainWindow {
public:
    static constexpr RECT kScreenRect{100, 100, 400, 300};

    PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    ~PlainWindow() { fObserver = nullptr; }

    HWND Get() const { return fWindow.get(); }
    /// Takes the keyboard and puts the pointer inside, then empties the message queue.
    void TakeInput() const;
    /// The observer runs before the default procedure, and must not throw.
    void Observe(std::function<void(UINT message, WPARAM wParam)> observer) { fObserver = std::move(observer); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<void(UINT, WPARAM)> fObserver;
    UniqueHandle<HWND, ::DestroyWindow> fWindow;
};

/// Dispatches what waits in the thread's queue, as a loop that is not the framework's would.
void DispatchWaitingMessages();

}  // namespace Orvix
