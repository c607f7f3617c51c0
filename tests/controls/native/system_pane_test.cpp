#include "controls/native/system_pane.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/process/window_naming.h"
#include "layout/building/view_build_context.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"

#include <vector>

namespace Orvix {
namespace {

constinit const CNamedId kPaneId{IdKind::Object, "test/system_pane/pane"};

/// Keeps the commands that reach it.
class CommandLog final : public TestWindow {
public:
    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane) return false;
        fCommands.push_back(message.GetId());
        return true;
    }

    std::vector<CObjID> fCommands;
};

/// What the owner of a system pane hears through its hooks.
struct Owner {
    static void Activated(bool active, void* data) { static_cast<Owner*>(data)->log.Add(active ? "on" : "off"); }
    static bool IsTabStop(void* data) { return static_cast<Owner*>(data)->tabStop; }
    static bool Tabbed(std::int16_t forward, void* data) {
        static_cast<Owner*>(data)->log.Add(forward ? "tab" : "backtab");
        return true;
    }
    static void TargetLost(void* data) { static_cast<Owner*>(data)->log.Add("lost"); }

    void Hook(CSystemPane& pane) {
        pane.SetActivateHook(&Activated, this);
        pane.SetTabStopHook(&IsTabStop, this);
        pane.SetTabHook(&Tabbed, this);
        pane.SetTargetLostHook(&TargetLost, this);
    }

    EventLog log;
    bool tabStop = true;
};

class SystemPane : public ControlTest {
protected:
    CommandLog fWindow;
    CPane& fFirst = fWindow.Add<CPane>(IntRect{5, 5, 15, 15}, kView_TabStop | kView_Bullseye, kBind_Fixed);
    CPane& fBox = fWindow.Add<CPane>(IntRect{20, 10, 220, 150}, kView_Target, kBind_Fixed);
    CSystemPane& fPane = fBox.Add<CSystemPane>(IntRect{10, 10, 110, 80}, kView_NoOptions, kBind_Fixed, kPaneId);
    Owner fOwner;
};

TEST_F(SystemPane, BuiltFromALayoutItHasNoNativeWindowUntilAsked) {
    CViewBuildContext context{{.parent = &fBox, .rootView = &fWindow}};
    context.Generate("CSystemPane(view_id: 'test/system_pane/built', width: 40, height: 30);");
    auto* const pane = dynamic_cast<CSystemPane*>(fBox.FindChild(RegisterObjectId("test/system_pane/built")));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->GetNativeWindow(), nullptr);
    EXPECT_TRUE(pane->IsBullseye());
    EXPECT_TRUE(pane->GetBind().Has(kBind_PortCoordinates));

    fOwner.Hook(*pane);
    fWindow.Deactivate();
    fWindow.Activate();
    pane->Hide();
    pane->Show();
    pane->SetFrame({0, 0, 50, 50});
    EXPECT_EQ(fOwner.log.Take(), "");
    // The owner decides whether Tab stops at it.
    EXPECT_TRUE(pane->IsActiveTabStop());
    fOwner.tabStop = false;
    EXPECT_FALSE(pane->IsActiveTabStop());
}

TEST_F(SystemPane, OwnsAStaticChildAtItsFrameThatFollowsThePane) {
    fPane.CreateNative();
    const HWND native = fPane.GetNativeWindow();
    ASSERT_TRUE(native);
    wchar_t className[16]{};
    ::GetClassNameW(native, className, 16);
    EXPECT_STREQ(className, L"Static");
    EXPECT_EQ(::GetParent(native), fWindow.GetWindowHandle());
    EXPECT_EQ(::GetWindowLongPtrW(native, GWLP_ID),
              static_cast<LONG_PTR>(WindowTypeCodeFor(WindowTypeKind::SystemPane)));
    EXPECT_EQ(NativeRectInParent(native), (IntRect{30, 20, 130, 90}));
    EXPECT_TRUE(::IsWindowVisible(native));
    EXPECT_TRUE(::IsWindowEnabled(native));

    fPane.SetFrame({20, 30, 70, 60});
    EXPECT_EQ(NativeRectInParent(native), (IntRect{40, 40, 90, 70}));
    fPane.SetFrame({500, 500, 550, 530});
    EXPECT_EQ(NativeRectInParent(native), (IntRect{4096, 4096, 4146, 4126}));

    fPane.SetFrame({10, 10, 110, 80});
    fPane.Hide();
    EXPECT_FALSE(::IsWindowVisible(native));
    fPane.Show();
    EXPECT_TRUE(::IsWindowVisible(native));
    fPane.Disable();
    EXPECT_FALSE(::IsWindowEnabled(native));
    fPane.Enable();
    Settle();
    // As an owner that draws into the native window would, so that the picture shows where it lies.
    const HDC dc = ::GetDC(native);
    RECT all{};
    ::GetClientRect(native, &all);
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::ReleaseDC(native, dc);
    TakeScreenshot(fWindow)->KeepForPeople("system_pane");

    fPane.CreateNative();
    EXPECT_FALSE(::IsWindow(native)) << "the first native window goes when a second is made";
    const HWND second = fPane.GetNativeWindow();
    fPane.CloseNative();
    EXPECT_FALSE(::IsWindow(second));
    EXPECT_EQ(fPane.GetNativeWindow(), nullptr);
}

TEST_F(SystemPane, TellsItsOwnerOfActivationTabbingAndTheLossOfTheTarget) {
    fPane.CreateNative();
    fOwner.Hook(fPane);
    fWindow.Deactivate();
    EXPECT_FALSE(::IsWindowEnabled(fPane.GetNativeWindow()));
    fWindow.Activate();
    EXPECT_TRUE(::IsWindowEnabled(fPane.GetNativeWindow()));
    EXPECT_EQ(fOwner.log.Take(), "off on");

    // Tab from the first pane reaches the system pane through its hook, and the key then comes from its native
    // window, which has the focus.
    ASSERT_TRUE(fFirst.TakeTarget(Force::No));
    TypeKey(VK_TAB);
    WaitUntil([&] { return fPane.IsTarget(); });
    EXPECT_EQ(fOwner.log.Take(), "tab");
    EXPECT_EQ(::GetFocus(), fPane.GetNativeWindow());

    TypeKey(VK_TAB, kModifier_Shift);
    WaitUntil([&] { return fFirst.IsTarget(); });
    EXPECT_EQ(fOwner.log.Take(), "lost");
}

TEST_F(SystemPane, TabbingIntoItsChildrenIsNoLossOfTheTarget) {
    CPane& child = fPane.Add<CPane>(IntRect{5, 5, 20, 20}, kView_TabStop | kView_Bullseye, kBind_Fixed);
    fOwner.Hook(fPane);
    ASSERT_TRUE(fPane.BecomeTarget(Force::No));
    EXPECT_TRUE(fPane.TabIntoChildren(TabDirection::Forward));
    EXPECT_TRUE(child.IsTarget());
    EXPECT_TRUE(fPane.TabIntoChildren(TabDirection::Backward));
    EXPECT_TRUE(child.IsTarget());
    EXPECT_EQ(fOwner.log.Take(), "");

    child.Hide();
    EXPECT_FALSE(fPane.TabIntoChildren(TabDirection::Forward));
}

TEST_F(SystemPane, SwallowsTheEditCommandsOnlyWhileItIsTheTarget) {
    const CCommandMessage copy{&fPane, kCommand_Copy};
    const CCommandMessage other{&fPane, kCommand_Save};

    fPane.HandleCommandMessage(copy);
    EXPECT_EQ(fWindow.fCommands, std::vector<CObjID>{kCommand_Copy});

    fWindow.fCommands.clear();
    ASSERT_TRUE(fPane.BecomeTarget(Force::No));
    fPane.HandleCommandMessage(copy);
    fPane.HandleCommandMessage(other);
    EXPECT_EQ(fWindow.fCommands, std::vector<CObjID>{kCommand_Save});
}

}  // namespace
}  // namespace Orvix
