#include "windows/window/thread_windows.h"

#include "core/base/numbers.h"
#include "core/geometry/native_geometry.h"
#include "windows/window/window.h"

namespace Orvix {
namespace {

struct Walk {
    const std::function<bool(HWND)>& visit;
    bool answered = false;
};

BOOL CALLBACK VisitHandle(HWND handle, LPARAM data) noexcept {
    Walk& walk = *reinterpret_cast<Walk*>(data);
    try {
        walk.answered = walk.visit(handle);
        return !walk.answered;
    } catch (...) {
        // A report would open an alert, and with that start another walk.
        return FALSE;
    }
}

bool AnyThreadHandle(const std::function<bool(HWND)>& visit) {
    Walk walk{visit};
    ::EnumThreadWindows(::GetCurrentThreadId(), VisitHandle, reinterpret_cast<LPARAM>(&walk));
    return walk.answered;
}

}  // namespace

bool AnyThreadWindow(const std::function<bool(CWindow&)>& visit) {
    return AnyThreadHandle([&](HWND handle) {
        CWindow* const window = CWindow::FromHandle(handle);
        return window && visit(*window);
    });
}

void ForEachThreadWindow(const std::function<void(CWindow&)>& visit) {
    AnyThreadWindow([&](CWindow& window) {
        visit(window);
        return false;
    });
}

void UpdateAllWindows() {
    AnyThreadHandle([](HWND handle) {
        if (CWindow* const window = CWindow::FromHandle(handle)) {
            window->UpdateWholeNow();
        } else {
            ::UpdateWindow(handle);
        }
        return false;
    });
}

bool FindThreadWindow(const CKeyboardMessage& message) {
    return AnyThreadWindow([&](CWindow& window) { return window.TakeKeyAsFloater(message); });
}

CWindow* FindWindowAtScreenPoint(RealPoint point) {
    const IntPoint pixel = TruncToIntPoint({RoundHalfAwayFromZero(point.x), RoundHalfAwayFromZero(point.y)});
    return CWindow::FromHandleOrAncestor(::WindowFromPoint(ToNative(pixel)));
}

}  // namespace Orvix
