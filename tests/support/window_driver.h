// Works the framework's real windows with real input. Each function steps the process until its work is done.
#pragma once

#include "core/process/process.h"
#include "tests/support/screen_capture.h"
#include "tests/support/user_script.h"
#include "windows/window/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Orvix {

/// The framework for the length of a run: registered, with a process, and shut down at the end.
class WindowFramework {
public:
    WindowFramework();
    WindowFramework(const WindowFramework&) = delete;
    WindowFramework& operator=(const WindowFramework&) = delete;
    ~WindowFramework();

private:
    std::optional<CProcess> fProcess;
};

class WindowTest : public testing::Test {
    const WindowFramework fFramework;
};

/// An ordinary window that has been started and activated, and has no views yet.
class TestWindow : public CWindow {
public:
    static constexpr IntRect kClientFrame{200, 200, 500, 400};

    explicit TestWindow(WindowFeatures extraFeatures = {});
};

void Perform(std::initializer_list<UserStep> steps);
/// Lets all that is under way come to its end, painting too.
void Settle();
void WaitUntil(const std::function<bool()>& condition, std::source_location place = std::source_location::current());
void ActivateAndWait(CWindow& window);

/// The screen point at an offset from the top left of the view's bounds.
IntPoint PointIn(const CView& view, IntPoint offset);
IntPoint CenterOf(const CView& view);

// Each holds the modifier keys from before the press until after the release.
void Click(const CView& view, int count = 1, CModifierKeys modifiers = {});
/// In screen coordinates.
void Drag(IntPoint from, IntPoint to, CModifierKeys modifiers = {});
void TypeKey(WORD virtualKey, CModifierKeys modifiers = {});

/// The system ends a drag and closes menus, as when another program takes over.
UserStep CancelMode(const CWindow& window);

/// What the screen shows in a rectangle, once all has settled.
std::unique_ptr<Canvas> TakeScreenshot(const IntRect& screenRect);
/// Of the client area.
std::unique_ptr<Canvas> TakeScreenshot(const CWindow& window);

/// Where a native child window lies, in its parent's client coordinates.
IntRect NativeRectInParent(HWND window);

}  // namespace Orvix
