/*
 * Exercises windows and dialogs against the real window system: opening from a layout, modal runs,
 * handlers that throw or delete their window, owners, menus and MDI. The tests open native windows
 * and compare what the objects say of themselves with what Windows reports for their handles. Work
 * that must happen during a modal run is posted beforehand, because Execute returns only once the
 * dialog has closed. The last test makes its own WindowFramework for each run and checks what is
 * left after it.
 */
#include "windows/window/window.h"

#include "core/errors/exception.h"
#include "core/errors/system_error.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/platform/module.h"
#include "layout/building/view_build_context.h"
#include "layout/language/qel_error.h"
#include "tests/support/event_log.h"
#include "tests/support/function_task.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/message_box_watcher.h"
#include "tests/support/plain_window.h"
#include "tests/support/window_driver.h"
#include "windows/desktop/desktop.h"
#include "windows/interfaces/window_menu_bar.h"
#include "windows/views/pane.h"
#include "windows/window/dialog.h"
#include "windows/window/thread_windows.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constinit const CNamedId kFirst{IdKind::Object, "test/window/first"};
constinit const CNamedId kSecond{IdKind::Object, "test/window/second"};

constexpr WindowFeatures kFeatures = kWin_CanMove | kWin_CanClose | kWin_CanBullseye;
// A client area of 300 by 200, as left, top, right and bottom on the screen.
const WindowPlacement kPlace{kWinState_Normal, {200, 200, 500, 400}};

// The row measures 10 + 100 + 20 + 120 + 10 = 260 across and 10 + 80 + 10 = 100 down, which puts
// the second pane at 130 to 250. The tests below count on these numbers.
constexpr const char* kLayout = R"(
    CDialog(window_title: '$$$/Test/Title=Two panes', placement: place_row, margin: 10, spacing: 20,
            window_features: kWin_CanMove + kWin_CanTarget, window_position_x: 40, window_position_y: 50) {
        CPane(view_id: 'test/window/first', width: 100, height: 60);
        CPane(view_id: 'test/window/second', width: 120, height: 80, view_tabstop: true,
              view_binding: kBind_Sizeable);
    })";

using WindowLife = WindowTest;

TEST_F(WindowLife, ALayoutGivesItsWindowSizeTitleViewsAndTarget) {
    struct Dialog : CDialog {
        using CDialog::CDialog;
        // Logs "ready" only if the views exist while the window is still hidden, which pins down
        // the moment of the call.
        void OnReady() override { fLog.Add(FindChild(kSecond) && !IsVisible() ? "ready" : "untimely"); }
        EventLog fLog;
    } dialog{CurrentProcess(), kFeatures | kWin_CanSize | kWin_HasSizeBox, {kMonitor_Main, {0, 0}, {30, 30}}, {}};

    dialog.LoadLayoutText(kLayout);
    dialog.LoadLayoutText("not read: the window is open");

    // One entry for two loads: the second did not open the window again.
    EXPECT_EQ(dialog.fLog.Take(), "ready");
    EXPECT_TRUE(::IsWindowVisible(dialog.GetWindowHandle()));
    EXPECT_EQ(dialog.GetTitle(), CStr{"Two panes"});
    EXPECT_EQ(dialog.GetClientSize(), (IntPoint{260, 100}));
    // Follows the {30, 30} given to the constructor, 2 further on each axis, and not the layout's
    // 40 and 50.
    EXPECT_EQ(dialog.GetOuterFrame().GetTopLeft(), (IntPoint{32, 32}));
    EXPECT_EQ(dialog.FindChild(kSecond)->GetFrame(), (IntRect{130, 10, 250, 90}));
    // A box of 16 by 16 in the bottom right corner: 260 - 16 = 244 and 100 - 16 = 84.
    EXPECT_EQ(dialog.FindChild(kId_WindowSizeBox)->GetFrame(), (IntRect{244, 84, 260, 100}));
    EXPECT_EQ(CurrentTarget(), dialog.FindById(kSecond));
}

TEST_F(WindowLife, AStoredPlacementWinsOverTheLayoutsSize) {
    CDialog dialog{CurrentProcess(), kFeatures, kPlace, {}};
    dialog.LoadLayoutText(kLayout);
    EXPECT_EQ(dialog.GetClientFrame(), kPlace.fLastFrame);
    // The client area is 40 wider and 100 higher than the layout measures, and the sizeable pane
    // takes up the difference: 250 + 40 = 290 and 90 + 100 = 190.
    EXPECT_EQ(dialog.FindChild(kSecond)->GetFrame(), (IntRect{130, 10, 290, 190}));
}

TEST_F(WindowLife, ALayoutWithoutATargetMakesItsOwnWindowUnlessItIsOnlyMeasured) {
    CViewBuildContext context{{.owner = CurrentProcess()}};
    EXPECT_EQ(context.MeasureOnly(kLayout), (IntPoint{260, 100}));
    // The predicate accepts any window, so false means that measuring left none behind.
    EXPECT_FALSE(AnyThreadWindow([](CWindow&) { return true; }));

    const std::unique_ptr<CView> top{context.Generate(kLayout)};
    auto* const dialog = dynamic_cast<CDialog*>(top.get());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsModal());
    EXPECT_FALSE(::IsWindowVisible(dialog->GetWindowHandle()));
    dialog->ApplyPlacement();
    // No position was passed in here, so the layout's 40 and 50 decide, again with 2 added.
    EXPECT_EQ(dialog->GetOuterFrame().GetTopLeft(), (IntPoint{42, 52}));
    EXPECT_EQ(dialog->GetClientSize(), (IntPoint{260, 100}));
}

TEST_F(WindowLife, AModalDialogDisablesItsOwnerAndLeavesItAsItFoundIt) {
    const PlainWindow host;
    // Puts a native window that is no CWindow into the owner chain: its PassUpQuery answers with
    // the host's handle, which the dialog needs to disable it.
    struct HostLink : CExecutable {
        explicit HostLink(HWND window) : CExecutable(CurrentProcess(), kExecutable_Activated), fWindow(window) {}
        HWND PassUpQuery() const override { return fWindow; }
        HWND fWindow;
    } owner{host.Get()};

    // A host that was disabled beforehand must stay so; enabling the owner unconditionally on
    // closing would fail the second pass.
    for (const bool wasEnabled : {true, false}) {
        SCOPED_TRACE(wasEnabled);
        ::EnableWindow(host.Get(), wasEnabled);
        CDialog dialog{&owner, kFeatures, kPlace, {}};
        // Queued before Execute and run by its loop while the dialog is up. The WM_CLOSE posted at
        // its end is what lets Execute return.
        PostTask([&] {
            EXPECT_FALSE(::IsWindowEnabled(host.Get()));
            EXPECT_TRUE(TheDesktop().IsModal());
            ::PostMessageW(dialog.GetWindowHandle(), WM_CLOSE, 0, 0);
        });
        dialog.Execute();

        EXPECT_FALSE(dialog.GetWindowHandle());
        EXPECT_FALSE(TheDesktop().IsModal());
        EXPECT_EQ(::IsWindowEnabled(host.Get()) != FALSE, wasEnabled);
        if (wasEnabled) {
            EXPECT_EQ(::GetActiveWindow(), host.Get());
        }
    }
}

TEST_F(WindowLife, WhatAHandlerThrowsIsReportedAndTheLoopLivesOn) {
    struct Dialog : CDialog {
        using CDialog::CDialog;
        // Posts the next WM_CLOSE before it can throw, so that another close is on its way however
        // this call ends. Without it the loop would go on for ever after the first failure.
        bool DoCommand(const CCommandMessage& message) override {
            ::PostMessageW(GetWindowHandle(), WM_CLOSE, 0, 0);
            // The count rises before the throw, so only the first command fails and the second
            // reaches the base class, which closes the dialog.
            if (++fCommands == 1) throw CError{"Not yet"};
            return CDialog::DoCommand(message);
        }
        int fCommands = 0;
    } dialog{CurrentProcess(), kFeatures, kPlace, {}};
    const MessageBoxWatcher watcher;

    // Sent, so that only the window procedure stands between the handler and the system.
    PostTask([&] { EXPECT_EQ(::SendMessageW(dialog.GetWindowHandle(), WM_CLOSE, 0, 0), 0); });
    dialog.Execute();

    EXPECT_EQ(dialog.fCommands, 2);
    EXPECT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"Not yet"});
}

TEST_F(WindowLife, AHandlerMayDeleteItsWindow) {
    struct Dialog : CDialog {
        using CDialog::CDialog;
        bool DoValue(const CValueMessage&) override {
            // Once deleted, the object must not be touched: the return below reads no member.
            if (fDoomed) delete this;
            return true;
        }
        bool fDoomed = false;
    };
    // Nothing owns the dialog here. The weak reference lets the test see that it has gone without
    // reading freed memory.
    const WeakRef dialog{new Dialog{CurrentProcess(), kFeatures, kPlace, {}}};
    dialog->Start();
    const HWND handle = dialog->GetWindowHandle();
    // Set only after Start, so that a value message during opening cannot delete the dialog.
    // MoveWindow then sends its messages before it returns, and the deletion happens inside that
    // call.
    dialog->fDoomed = true;

    ::MoveWindow(handle, 10, 10, 333, 222, TRUE);

    EXPECT_FALSE(dialog);
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_FALSE(TheDesktop().IsModal());
}

TEST_F(WindowLife, AWindowThatFailsToOpenIsTakenDownAndCanTryAgain) {
    struct Window : CWindow {
        using CWindow::CWindow;
        // Closes while the derived part still exists; a virtual call from the base destructor
        // would no longer reach the OnTakingDown below.
        ~Window() override { Close(); }
        void OnOpened() override {
            Add<CPane>(IntRect{0, 0, 10, 10}, kView_NoOptions, kBind_Fixed, kFirst);
            // True just once: the first opening fails with a pane already added, and the second
            // goes through.
            if (std::exchange(fFails, false)) throw std::runtime_error{"No"};
        }
        void OnTakingDown() override { fLog.Add(HasChildren() && !IsVisible() ? "down" : "untimely"); }
        bool fFails = true;
        EventLog fLog;
    } window{CurrentProcess(), kWin_Document, kFeatures, kPlace, {}};
    window.SetTitle("Kept");

    EXPECT_THROW(window.Start(), std::runtime_error);
    EXPECT_EQ(window.fLog.Take(), "down");
    EXPECT_FALSE(window.GetWindowHandle());

    window.Start();
    // One pane and not two: the one from the failed attempt went when the window was taken down.
    EXPECT_EQ(window.CountChildren(), 1u);
    EXPECT_EQ(window.GetTitle(), CStr{"Kept"});
    EXPECT_TRUE(window.IsUsable());
}

TEST_F(WindowLife, APaletteSharesItsOwnersActivationAndEnabling) {
    CWindow document{CurrentProcess(), kWin_Document, kFeatures, kPlace, {}};
    CWindow stranger{CurrentProcess(), kWin_Document, kFeatures, kPlace, {}};
    CWindow palette{&document, kWin_Palette, kFeatures, kPlace, {}};
    // Activates one window and returns a letter for each that then counts as active, in the fixed
    // order d, p, s. "dp" means that document and palette are active together.
    const auto activeAfterChoosing = [&](CWindow& chosen) {
        ::SetActiveWindow(chosen.GetWindowHandle());
        return std::string{document.IsActive() ? "d" : ""} + (palette.IsActive() ? "p" : "") +
               (stranger.IsActive() ? "s" : "");
    };
    for (CWindow* window : {&document, &palette, &stranger}) {
        window->Start();
    }

    EXPECT_EQ(activeAfterChoosing(palette), "dp");
    EXPECT_EQ(activeAfterChoosing(document), "dp");
    EXPECT_EQ(activeAfterChoosing(stranger), "s");
    EXPECT_EQ(activeAfterChoosing(document), "dp");

    ::SendMessageW(document.GetWindowHandle(), WM_ACTIVATEAPP, FALSE, 0);
    // The message tells the document that another application has come to the front. The palette
    // hides until the message with TRUE brings it back.
    EXPECT_FALSE(::IsWindowVisible(palette.GetWindowHandle()));
    ::SendMessageW(document.GetWindowHandle(), WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_TRUE(::IsWindowVisible(palette.GetWindowHandle()));

    // The dialog's owner is the document, yet the palette has to be disabled with it and enabled
    // again by Stop.
    CDialog dialog{&document, kFeatures, kPlace, {}};
    dialog.Start();
    EXPECT_FALSE(::IsWindowEnabled(palette.GetWindowHandle()));
    dialog.Stop();
    EXPECT_TRUE(::IsWindowEnabled(palette.GetWindowHandle()));
}

TEST_F(WindowLife, ADisabledWindowIsShownWithoutBeingActivated) {
    CWindow active{CurrentProcess(), kWin_Document, kFeatures, kPlace, {}};
    // Opened hidden, so that the Show below is what first makes it visible, at a time when it is
    // already disabled.
    CWindow disabled{CurrentProcess(), kWin_Document, kFeatures | kWin_OpenHidden, kPlace, {}};
    active.Start();
    disabled.Start();
    disabled.Disable();

    disabled.Show();

    EXPECT_TRUE(::IsWindowVisible(disabled.GetWindowHandle()));
    EXPECT_EQ(::GetActiveWindow(), active.GetWindowHandle());
}

TEST_F(WindowLife, AMenuBarTakesNothingFromTheClientAreaAndOutlivesTheWindow) {
    struct MenuBar : IWindowMenuBar {
        MenuBar() { ::AppendMenuW(fMenu.get(), MF_STRING, 7, L"Seven"); }
        HMENU GetNativeMenu() const override { return fMenu.get(); }
        void SetWindow(CWindow* window) override { fWindow = window; }
        void ChooseItem(WORD nativeId, CModifierKeys, double) override { fChosen = nativeId; }
        void UpdateAll(MenuUpdateCause) override {}
        bool HandleKey(const CKeyboardMessage&) override { return false; }

        // Owned here. Windows destroys a menu that is still attached to a window being destroyed,
        // so the window must detach it first, or this handle would be destroyed twice.
        UniqueHandle<HMENU, ::DestroyMenu> fMenu{::CreateMenu()};
        CWindow* fWindow = nullptr;
        WORD fChosen = 0;
    } menuBar;
    CWindow window{CurrentProcess(), kWin_Document, kFeatures, kPlace, {}};
    window.SetMenuBar(&menuBar);
    window.Start();
    EXPECT_EQ(::GetMenu(window.GetWindowHandle()), menuBar.GetNativeMenu());
    // The client area keeps its 300 by 200, so the menu's height is added to the outer frame.
    EXPECT_EQ(window.GetClientFrame(), kPlace.fLastFrame);
    ::SendMessageW(window.GetWindowHandle(), WM_COMMAND, 7, 0);
    EXPECT_EQ(menuBar.fChosen, 7);

    window.Close();
    EXPECT_TRUE(::IsMenu(menuBar.GetNativeMenu()));
    // Closing also calls SetWindow with null, which leaves the menu bar no pointer to a closed
    // window.
    EXPECT_FALSE(menuBar.fWindow);
}

TEST_F(WindowLife, AnMDIDocumentLivesInItsFramesClientWindowOrNotAtAll) {
    struct Frame : CWindow {
        using CWindow::CWindow;
        HWND GetMDIClient() const override { return fClient; }
        HWND fClient = nullptr;
    } frame{CurrentProcess(), kWin_MDIFrame, kFeatures, kPlace, {}};
    const IntRect place{30, 40, 230, 140};
    CWindow document{&frame, kWin_MDIDocument, kFeatures, {kWinState_Normal, place}, {}};
    frame.Start();
    // GetMDIClient still returns null, so the document has no window to live in. The failure must
    // leave it fit for the second Start.
    EXPECT_THROW(document.Start(), CSystemError);

    CLIENTCREATESTRUCT creation{};
    frame.fClient = ::CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 280, 180,
                                      frame.GetWindowHandle(), nullptr, nullptr, &creation);
    document.Start();
    const HWND handle = document.GetWindowHandle();
    EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(frame.fClient, WM_MDIGETACTIVE, 0, 0)), handle);
    EXPECT_EQ(document.GetClientFrame(), place);
    // The place counts from the MDI client's corner, which lies at 10, 10 in the frame's client
    // area: 200 + 10 + 30 = 240 and 200 + 10 + 40 = 250.
    EXPECT_EQ(document.GetScreenOrigin(), (IntPoint{240, 250}));
    document.Stop();
    EXPECT_FALSE(::IsWindow(handle));
}

TEST(WindowFramework, ARunLeavesNoWindowClassTimerOrGdiObjectBehind) {
    const auto run = [] {
        // Ends with the run, so the checks after it see what its destructor leaves.
        const WindowFramework framework;
        for (const WindowKind kind : {kWin_Dialog, kWin_Popup, kWin_Layered}) {
            CWindow window{CurrentProcess(), kind, kFeatures | kWin_CanSize | kWin_HasSizeBox, kPlace, {}};
            window.LoadLayoutText(kLayout);
            window.Stop();
            window.LoadLayoutText(kLayout);
            CWindow damaged{&window, kind, kFeatures, kPlace, {}};
            // The text breaks off inside a pane, so this window's opening fails halfway and has to
            // leave as little behind as the others.
            EXPECT_THROW(damaged.LoadLayoutText("CDialog() { CPane("), CQelError);
        }
    };
    // Lets whatever is made once and then kept come into being before the count; the second run
    // must add nothing to it.
    run();
    const int gdiObjects = CountGdiObjects();
    run();

    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    for (const wchar_t* name : {L"Orvix_WindowClass", L"Orvix_LayeredClass"}) {
        WNDCLASSW description;
        EXPECT_FALSE(::FindWindowW(name, nullptr));
        EXPECT_FALSE(::GetClassInfoW(GetHostModuleHandle(), name, &description));
    }
    // A timer that had been left would be due before this one.
    const UINT_PTR witness = ::SetTimer(nullptr, 0, 300, nullptr);
    MSG timer{};
    ::GetMessageW(&timer, nullptr, WM_TIMER, WM_TIMER);
    ::KillTimer(nullptr, witness);
    // The wParam of WM_TIMER is the timer's id, so another id here would belong to a timer that
    // outlived its window.
    EXPECT_EQ(timer.wParam, witness);
}

}  // namespace
}  // namespace Orvix
