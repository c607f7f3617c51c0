/*
 * Checks how a dialog turns keys, clicks and wheel messages into presses and scroll amounts. Its
 * buttons each pair a pane with a native child control; the child hands its keys to the framework,
 * which chooses the button to press, while clicks come back as notifications. A press adds the
 * button's name to the dialog's log, so a key that is handled twice shows up as two names. The
 * buttons exist from the moment the dialog has opened, so a test must start a dialog before it
 * uses them.
 */
#include "core/messages/keyboard_message.h"
#include "tests/support/event_log.h"
#include "tests/support/window_driver.h"
#include "windows/interfaces/button_control.h"
#include "windows/interfaces/dialog_button.h"
#include "windows/interfaces/native_control.h"
#include "windows/views/pane.h"
#include "windows/window/dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace Orvix {
namespace {

constexpr WindowFeatures kFeatures = kWin_CanMove | kWin_CanClose | kWin_CanBullseye;
// The origin of the client area, 200,200, enters into the expected wheel point of the last test.
const WindowPlacement kPlace{kWinState_Normal, {200, 200, 500, 400}};

/// A push button over a native one, which hands its keys to the window as the framework's controls do.
class Button : public CPane, public CButtonControl, public IDialogButton, public INativeControl {
public:
    Button(CView& parent, int left, std::string name, EventLog& log)
        : CPane(parent, IntRect::At({left, 10}, {60, 30}), kView_TabStop, kBind_Fixed),
          CButtonControl(kPushButton),
          fName(std::move(name)),
          fLog(log),
          fNative(::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, left, 10, 60, 30, PassUpQuery(), nullptr,
                                    nullptr, nullptr)) {
        ::SetWindowSubclass(fNative.get(), HandKeysToWindow, 0, 0);
        // The first letter of the name is the hot key: O, C and H.
        SetHotKeyId(static_cast<char32_t>(fName[0]));
        GetWindow()->AddButton(*this);
        GetWindow()->AddMDIPane(*this);
    }
    // Unregisters while pane and native control are both still whole; fNative destroys the control
    // after this body has run.
    ~Button() override {
        GetWindow()->RemoveMDIPane(*this);
        GetWindow()->RemoveButton(*this);
    }

    bool Press() override {
        // Logged before the action, which may open another dialog and process events before it
        // returns.
        fLog.Add(fName);
        if (fOnPress) fOnPress();
        return true;
    }
    // Asking this button to take the target presses it. A test that wants to move the target
    // without a press calls BecomeTarget.
    bool TakeTarget() override { return Press(); }
    bool OnNotifyCode(WORD code) override { return code == BN_CLICKED && Press(); }
    ButtonValue GetValue() const override { return kOff; }
    void SetValue(ButtonValue) override {}

    CPane& GetPane() override { return *this; }
    CButtonControl& GetButtonControl() override { return *this; }
    HWND GetNativeControl() const override { return fNative.get(); }
    HWND PassUpRequest() const override { return fNative.get(); }
    bool IsDefault() const override { return fDefault; }
    bool IsCancel() const override { return fCancel; }
    void SetDefault(bool isDefault) override { fDefault = isDefault; }
    void SetCancel(bool isCancel) override { fCancel = isCancel; }
    void ShowAsDefault(bool asDefault) override { fLooksDefault = asDefault; }

    std::function<void()> fOnPress;
    bool fLooksDefault = false;

private:
    static LRESULT CALLBACK HandKeysToWindow(HWND native, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
        // The range runs from WM_KEYDOWN through WM_SYSDEADCHAR and so takes in releases and
        // characters too. Anything else, the mouse included, stays with the native control.
        if (id < WM_KEYDOWN || id > WM_SYSDEADCHAR) return ::DefSubclassProc(native, id, wParam, lParam);
        // The native control does not get to see this message, so the cues are switched on here,
        // and before the dispatch, so that the key itself already finds them shown.
        if (id == WM_SYSKEYDOWN) CWindow::FromHandleOrAncestor(native)->SetKeyboardCues(true);
        CWindow::DispatchKeyMessage({id, wParam, lParam});
        // The native button must not see the key as well, or Space could press it a second time.
        return 0;
    }

    std::string fName;
    EventLog& fLog;
    UniqueHandle<HWND, ::DestroyWindow> fNative;
    bool fDefault = false;
    bool fCancel = false;
};

struct Dialog : CDialog {
    explicit Dialog(CMessenger* owner = CurrentProcess()) : CDialog(owner, kFeatures, kPlace, {}) {}
    // Closes while fLog and the overrides of this class still exist; in the base's destructor they
    // would be gone.
    ~Dialog() override { Close(); }

    // The native buttons need a parent window, so they are made on opening and not in the
    // constructor. The three pointers are null until then.
    void OnOpened() override {
        fOk = &Add<Button>(10, "ok", fLog);
        fCancel = &Add<Button>(80, "cancel", fLog);
        fHelp = &Add<Button>(150, "help", fLog);
        SetDefaultButton(fOk);
        SetCancelButton(fCancel);
    }
    bool OnWheel(const CEventInfo& event, IntPoint amount) override {
        fLog.Add(std::to_string(amount.x) + "," + std::to_string(amount.y) +
                 (event.fModifiers.Has(kModifier_DragFlag) ? "pages" : ""));
        fWheelPoint = event.fPoint;
        return true;
    }

    /// Wine does not keep the state of the cues.
    LRESULT DispatchWindowMessage(const NativeMessage& message) override {
        if (message.fId == WM_UPDATEUISTATE && HIWORD(message.fWParam) == UISF_HIDEACCEL) {
            // UIS_SET on this flag means that the cues are hidden, so the flag is stored then and
            // cleared otherwise.
            fCueState = LOWORD(message.fWParam) == UIS_SET ? UISF_HIDEACCEL : 0;
        }
        // The query is answered from the stored state and does not reach CDialog; an update is
        // recorded above and still passed on.
        return message.fId == WM_QUERYUISTATE ? fCueState : CDialog::DispatchWindowMessage(message);
    }

    EventLog fLog;
    LRESULT fCueState = 0;
    Button* fOk = nullptr;
    Button* fCancel = nullptr;
    Button* fHelp = nullptr;
    RealPoint fWheelPoint;
};

struct WindowInput : WindowTest {
    void SetUp() override {
        fDialog.Start();
        ActivateAndWait(fDialog);
    }

    Dialog fDialog;
};

// The button with the target looks like the default and answers Return, except for the cancel
// button, which leaves both to "ok". Escape presses "cancel" wherever the target is.
TEST_F(WindowInput, ReturnAndEscapeEachPressOneButtonOnce) {
    const struct {
        const char* why;
        CView* target;
        WORD key;
        Button* looksDefault;
        const char* pressed;
    } cases[] = {
        {"no button has the target", &fDialog, VK_RETURN, fDialog.fOk, "ok"},
        {"the default button has it", fDialog.fOk, VK_RETURN, fDialog.fOk, "ok"},
        {"another button has it", fDialog.fHelp, VK_RETURN, fDialog.fHelp, "help"},
        {"the cancel button has it", fDialog.fCancel, VK_RETURN, fDialog.fOk, "ok"},
        {"Escape", fDialog.fHelp, VK_ESCAPE, fDialog.fHelp, "cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // BecomeTarget, because TakeTarget would press the button and spoil the log.
        ASSERT_TRUE(c.target->BecomeTarget(Force::No));
        for (const Button* button : {fDialog.fOk, fDialog.fCancel, fDialog.fHelp}) {
            EXPECT_EQ(button->fLooksDefault, button == c.looksDefault);
        }
        TypeKey(c.key);
        EXPECT_EQ(fDialog.fLog.Take(), c.pressed);
    }

    // With the target on the dialog itself, Return falls to the default button. A disabled or
    // hidden button must not be pressed through its key.
    fDialog.BecomeTarget(Force::No);
    fDialog.fOk->Disable();
    fDialog.fCancel->Hide();
    TypeKey(VK_RETURN);
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(fDialog.fLog.Take(), "");
}

TEST_F(WindowInput, TheReturnThatOpensADialogDoesNotAnswerIt) {
    Dialog question{&fDialog};
    fDialog.fOk->fOnPress = [&] {
        question.Start();
        // Runs until no event is waiting, so whatever remains of the Return is handled while the
        // new dialog is open and its own default button could take it.
        while (CurrentProcess()->ProcessEventStep(kStep_NoWait)) {
        }
    };
    TypeKey(VK_RETURN);
    EXPECT_EQ(fDialog.fLog.Take(), "ok");
    EXPECT_EQ(question.fLog.Take(), "");
}

TEST_F(WindowInput, HotKeysWaitForTheirCues) {
    fDialog.SetKeyboardCues(false);
    TypeKey('H');
    EXPECT_EQ(fDialog.fLog.Take(), "");
    // Alt+H both presses the button and turns the cues on, which is why a plain C works
    // afterwards.
    TypeKey('H', kModifier_Alt);
    EXPECT_EQ(fDialog.fLog.Take(), "help");
    TypeKey('C');
    EXPECT_EQ(fDialog.fLog.Take(), "cancel");
}

TEST_F(WindowInput, AnOwnedWindowClosesWithCtrlF4) {
    Dialog owned{&fDialog};
    owned.Start();
    TypeKey(VK_F4);
    EXPECT_FALSE(owned.IsStopPending());
    TypeKey(VK_F4, kModifier_Ctrl);
    // The key requests the stop; the window need not be gone yet.
    EXPECT_TRUE(owned.IsStopPending());
}

TEST_F(WindowInput, ANativeControlHearsWhatTheSystemTellsItsWindow) {
    // The click goes to the native button, whose BN_CLICKED the system sends to the window. It
    // must find its way back to OnNotifyCode, and once only.
    Click(*fDialog.fHelp);
    EXPECT_EQ(fDialog.fLog.Take(), "help");
    // The number that a tip's control asks with when it is created.
    EXPECT_EQ(::SendMessageW(fDialog.GetWindowHandle(), WM_NOTIFYFORMAT, 0, 3), NFR_UNICODE);
}

TEST_F(WindowInput, TheWheelCountsLinesOrPages) {
    const struct {
        WORD keys;
        short delta;
        const char* expected;
    } cases[] = {{0, 120, "0,3"}, {0, -60, "0,-1"}, {MK_SHIFT, -240, "-6,0"}, {MK_CONTROL, 120, "0,1pages"}};
    for (const auto& c : cases) {
        ::SendMessageW(fDialog.GetWindowHandle(), WM_MOUSEWHEEL, MAKEWPARAM(c.keys, c.delta), MAKELPARAM(-20, 300));
        EXPECT_EQ(fDialog.fLog.Take(), c.expected);
    }
    // The message carries the screen point -20,300, which is -220,100 from the client origin. The
    // negative x shows that the coordinates are read as signed.
    EXPECT_EQ(fDialog.fWheelPoint, (RealPoint{-220, 100}));
}

}  // namespace
}  // namespace Orvix
