/*
 * Turns each input or wait into a short UserScript and steps the process until that script is
 * done. Perform is the loop under the other helpers: they only choose the steps and their order. A
 * CurrentProcess must therefore exist, which WindowFramework provides.
 */
#include "tests/support/window_driver.h"

#include "core/ids/standard_ids.h"
#include "core/services/service.h"
#include "drawing/registration.h"
#include "tests/support/held_input.h"
#include "windows/registration.h"

#include <utility>

namespace Orvix {
namespace {

UserStep Modifiers(CModifierKeys modifiers, Stroke stroke) {
    // Ctrl and Command share one entry, so with both set the Control key is still sent only once.
    static constexpr std::pair<CModifierKeys, WORD> kKeys[] = {{kModifier_Ctrl | kModifier_Command, VK_CONTROL},
                                                               {kModifier_Alt, VK_MENU},
                                                               {kModifier_Shift, VK_SHIFT},
                                                               {kModifier_Space, VK_SPACE}};
    return [=] {
        for (const auto& [modifier, key] : kKeys) {
            if (modifiers.HasAny(modifier)) SendKey(key, stroke);
        }
    };
}

}  // namespace

WindowFramework::WindowFramework() {
    RegisterStandardIds();
    RegisterDrawing();
    RegisterWindows();
    fProcess.emplace();
}

// The process goes first, while the services and the window registration still stand.
WindowFramework::~WindowFramework() {
    fProcess.reset();
    DestroyAllServices();
    UnregisterWindows();
}

TestWindow::TestWindow(WindowFeatures extraFeatures)
    : CWindow(CurrentProcess(), kWin_Document, kWin_CanMove | kWin_CanBullseye | extraFeatures,
              {kWinState_Normal, kClientFrame}, {}) {
    Start();
    ActivateAndWait(*this);
}

void Perform(std::initializer_list<UserStep> steps) {
    const UserScript user{steps};
    while (!user.IsDone())
        CurrentProcess()->ProcessEventStep();
}

void Settle() {
    Perform({AwaitDisplay()});
}

void WaitUntil(const std::function<bool()>& condition, std::source_location place) {
    // Passes on the caller's place, so that a hang is reported there and not at this line.
    Perform({UserStep{condition, place}});
}

void ActivateAndWait(CWindow& window) {
    // Waits for both the system and the framework, as the window may be in front before it counts
    // itself active.
    Perform({[&] { ::SetForegroundWindow(window.GetWindowHandle()); }, AwaitDisplay(),
             [&] { return ::GetForegroundWindow() == window.GetWindowHandle() && window.IsActive(); }});
}

IntPoint PointIn(const CView& view, IntPoint offset) {
    return view.LocalToGlobalPoint(view.GetBounds().GetTopLeft() + offset);
}

IntPoint CenterOf(const CView& view) {
    // Half the size is an offset from the top left: a view of 300 by 200 gives {150, 100}.
    return PointIn(view, {view.GetFrame().GetWidth() / 2, view.GetFrame().GetHeight() / 2});
}

void Click(const CView& view, int count, CModifierKeys modifiers) {
    const IntPoint point = CenterOf(view);
    const UserStep hold = Modifiers(modifiers, Stroke::Down);
    const UserStep letGo = Modifiers(modifiers, Stroke::Up);
    // A single click takes two steps, so the press is handled before the release is sent; several
    // clicks go out within one step.
    if (count == 1) return Perform({MoveTo(point), hold, Press(), Release(), letGo});
    Perform({MoveTo(point), hold, Clicks(count), letGo});
}

void Drag(IntPoint from, IntPoint to, CModifierKeys modifiers) {
    // The keys go down only at the start point and stay down through the second move. If the press
    // starts a drag loop, the remaining steps are taken inside it.
    Perform({MoveTo(from), Modifiers(modifiers, Stroke::Down), Press(), MoveTo(to), Release(),
             Modifiers(modifiers, Stroke::Up)});
}

void TypeKey(WORD virtualKey, CModifierKeys modifiers) {
    Perform({AwaitDisplay(), Modifiers(modifiers, Stroke::Down), Type(virtualKey), Modifiers(modifiers, Stroke::Up)});
}

UserStep CancelMode(const CWindow& window) {
    // Keeps a reference, so the window must outlive the step.
    return [&window] { ::SendMessageW(window.GetWindowHandle(), WM_CANCELMODE, 0, 0); };
}

std::unique_ptr<Canvas> TakeScreenshot(const IntRect& screenRect) {
    Settle();
    return CaptureScreen(screenRect);
}

std::unique_ptr<Canvas> TakeScreenshot(const CWindow& window) {
    return TakeScreenshot(window.GetClientFrame());
}

IntRect NativeRectInParent(HWND window) {
    // The rectangle is in screen coordinates; its two corners are then mapped as points into the
    // parent's client area.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace Orvix
