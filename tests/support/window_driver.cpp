#include "tests/support/window_driver.h"

#include "core/ids/standard_ids.h"
#include "core/services/service.h"
#include "drawing/registration.h"
#include "tests/support/held_input.h"
#include "windows/registration.h"

#include <utility>

namespace Orvix {
namespace {

void SendModifiers(CModifierKeys modifiers, Stroke stroke) {
    constexpr std::pair<CModifierKeys, WORD> kKeys[] = {
        {kModifier_Ctrl, VK_CONTROL}, {kModifier_Alt, VK_MENU}, {kModifier_Shift, VK_SHIFT}};
    for (const auto& [modifier, key] : kKeys) {
        if (modifiers.Has(modifier)) SendKey(key, stroke);
    }
}

}  // namespace

WindowFramework::WindowFramework() {
    RegisterStandardIds();
    RegisterDrawing();
    RegisterWindows();
    fProcess.emplace();
}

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

void WaitUntil(const std::function<bool()>& condition) {
    Perform({condition});
}

void ActivateAndWait(CWindow& window) {
    Perform({[&] { ::SetForegroundWindow(window.GetWindowHandle()); }, AwaitDisplay(),
             [&] { return ::GetForegroundWindow() == window.GetWindowHandle() && window.IsActive(); }});
}

IntPoint PointIn(const CView& view, IntPoint offset) {
    return view.LocalToGlobalPoint(view.GetBounds().GetTopLeft() + offset);
}

IntPoint CenterOf(const CView& view) {
    return PointIn(view, {view.GetFrame().GetWidth() / 2, view.GetFrame().GetHeight() / 2});
}

void Click(const CView& view, int count) {
    if (count == 1) return Perform({MoveTo(CenterOf(view)), Press(), Release()});
    Perform({MoveTo(CenterOf(view)), Clicks(count)});
}

void Drag(IntPoint from, IntPoint to) {
    Perform({MoveTo(from), Press(), MoveTo(to), Release()});
}

void TypeKey(WORD virtualKey, CModifierKeys modifiers) {
    Perform({AwaitDisplay(), [=] { SendModifiers(modifiers, Stroke::Down); }, Type(virtualKey),
             [=] { SendModifiers(modifiers, Stroke::Up); }});
}

std::unique_ptr<Canvas> TakeScreenshot(const IntRect& screenRect) {
    Settle();
    auto canvas = std::make_unique<Canvas>(screenRect.GetSize());
    const HDC screen = ::GetDC(nullptr);
    EXPECT_TRUE(::BitBlt(canvas->GetDeviceContext(), 0, 0, screenRect.GetWidth(), screenRect.GetHeight(), screen,
                         screenRect.left, screenRect.top, SRCCOPY));
    ::ReleaseDC(nullptr, screen);
    return canvas;
}

std::unique_ptr<Canvas> TakeScreenshot(const CWindow& window) {
    return TakeScreenshot(window.GetClientFrame());
}

}  // namespace Orvix
