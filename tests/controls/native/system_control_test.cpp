#include "controls/native/system_control.h"
#include "core/geometry/native_geometry.h"
#include "core/messages/command_message.h"
#include "drawing/tools/draw_tools.h"
#include "tests/controls/control_fixture.h"

#include <vector>

namespace Orvix {
namespace {

constexpr CObjID kProbeId{5};

/// A native push button on the base alone: it reports each click as a value message. Without BS_NOTIFY the system
/// takes a double click for two clicks.
class NativeProbe final : public CSystemControl {
public:
    NativeProbe(CView& parent, const IntRect& rect, ViewOptions options = kView_Bullseye, Insets insets = {})
        : CSystemControl(parent, rect, insets, options, kBind_Fixed, kProbeId, TheDrawTools()->GetUIFont()) {
        CreateNative(L"BUTTON", WS_CHILD | BS_PUSHBUTTON, 0, WindowTypeKind::Control, "Probe");
    }

    bool OnNotifyCode(WORD code) override {
        if (code != BN_CLICKED) return false;
        ++fClicks;
        fReachedSomeone = PassUpValue(CValMsg<CNumber>{this, GetId(), ChangeKind::Changed, {1, 0, 0}});
        return true;
    }

    int fClicks = 0;
    bool fReachedSomeone = false;
};

/// Holds the keyboard target and will not let it go.
class Keeper final : public CPane {
public:
    explicit Keeper(CView& parent) : CPane(parent, {150, 150, 170, 170}, kView_Bullseye, kBind_Fixed) {}
    bool AgreeToLoseTarget(Force) override { return false; }
};

/// Keeps the ids of the value messages that reach it, and takes them when it is told to.
class ListeningWindow final : public TestWindow {
public:
    bool DoValue(const CValueMessage& message) override {
        fValues.push_back(message.GetId());
        return fTakes;
    }

    std::vector<CObjID> fValues;
    bool fTakes = true;
};

class SystemControl : public ControlTest {
protected:
    ListeningWindow fWindow;
    CPane& fBox = fWindow.Add<CPane>(IntRect{20, 10, 120, 70}, kView_Target, kBind_Fixed);
};

TEST_F(SystemControl, OwnsAFrameworkControlPlacedInsideItsInsets) {
    auto& probe = fBox.Add<NativeProbe>(IntRect{10, 10, 50, 30}, kView_Bullseye, Insets{2, 3, 4, 5});
    const HWND native = probe.GetNativeControl();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(::GetParent(native), fWindow.GetWindowHandle());
    EXPECT_TRUE(CSystemControl::IsFrameworkControl(native));
    EXPECT_EQ(CSystemControl::ControlOfWindow(native), &probe);
    EXPECT_EQ(CSystemControl::ControlOfWindow(fWindow.GetWindowHandle()), nullptr);

    EXPECT_EQ(probe.GetFrame(), (IntRect{8, 7, 54, 35}));
    EXPECT_EQ(probe.GetNativeRect(), (IntRect{10, 10, 50, 30}));
    EXPECT_EQ(NativeRectInParent(native), (IntRect{30, 20, 70, 40}));
    EXPECT_TRUE(probe.GetBind().Has(kBind_PortCoordinates));
    EXPECT_EQ(probe.GetNativeText(), CStr{"Probe"});
    Settle();
    EXPECT_TRUE(::IsWindowVisible(native));

    fBox.MoveBy({5, 0, 5, 0});
    EXPECT_EQ(NativeRectInParent(native), (IntRect{35, 20, 75, 40})) << "it follows its parent";

    fBox.DeleteChild(probe);
    EXPECT_FALSE(::IsWindow(native));
}

TEST_F(SystemControl, ParksOutsideItsParentAndIsClippedToWhatShows) {
    auto& probe = fBox.Add<NativeProbe>(IntRect{120, 10, 160, 30});
    const HWND native = probe.GetNativeControl();
    EXPECT_EQ(NativeRectInParent(native), (IntRect{4096, 4096, 4136, 4116}));
    EXPECT_FALSE(::IsWindowVisible(native));

    probe.SetFrame({80, 10, 120, 30});
    EXPECT_EQ(NativeRectInParent(native), (IntRect{100, 20, 140, 40}));
    RECT shape{};
    ASSERT_NE(::GetWindowRgnBox(native, &shape), ERROR);
    EXPECT_EQ(FromNative(shape), (IntRect{0, 0, 20, 20})) << "only the part inside the box";
    EXPECT_TRUE(::IsWindowVisible(native));

    probe.SetFrame({10, 10, 50, 30});
    ASSERT_NE(::GetWindowRgnBox(native, &shape), ERROR);
    EXPECT_EQ(FromNative(shape), (IntRect{0, 0, 40, 20}));
}

TEST_F(SystemControl, FollowsThePanesStateAndItsWindowsActivation) {
    auto& probe = fBox.Add<NativeProbe>(IntRect{10, 10, 50, 30});
    const HWND native = probe.GetNativeControl();
    Settle();
    ASSERT_TRUE(::IsWindowEnabled(native));

    fBox.Hide();
    EXPECT_FALSE(::IsWindowVisible(native)) << "hidden with its parent";
    fBox.Show();
    EXPECT_TRUE(::IsWindowVisible(native));

    probe.Disable();
    EXPECT_FALSE(::IsWindowEnabled(native));
    probe.Enable();
    EXPECT_TRUE(::IsWindowEnabled(native));

    {
        TestWindow other;
        EXPECT_FALSE(fWindow.IsActive());
        EXPECT_FALSE(::IsWindowEnabled(native)) << "disabled while its window is inactive";
    }
    ActivateAndWait(fWindow);
    EXPECT_TRUE(::IsWindowEnabled(native));
}

TEST_F(SystemControl, AClickTakesTheTargetAndItsReportClimbsToTheWindow) {
    auto& probe = fBox.Add<NativeProbe>(IntRect{10, 10, 50, 30});
    Click(probe);
    WaitUntil([&] { return probe.fClicks == 1; });
    EXPECT_TRUE(probe.IsTarget()) << "the native focus makes the pane the target";
    EXPECT_EQ(::GetFocus(), probe.GetNativeControl());
    EXPECT_EQ(fWindow.fValues, std::vector{kProbeId}) << "through the box, which does not take it";
    EXPECT_TRUE(probe.fReachedSomeone);

    fWindow.fTakes = false;
    Click(probe);
    WaitUntil([&] { return probe.fClicks == 2; });
    EXPECT_FALSE(probe.fReachedSomeone) << "nobody took it";
}

TEST_F(SystemControl, AClickIsSwallowedWhenTheTargetWillNotLetGoUnlessThePaneInsists) {
    auto& keeper = fWindow.Add<Keeper>();
    auto& polite = fBox.Add<NativeProbe>(IntRect{10, 10, 50, 30});
    auto& insistent = fBox.Add<NativeProbe>(IntRect{10, 35, 50, 55}, kView_Bullseye | kView_SupressSurrenders);
    Settle();
    ASSERT_TRUE(keeper.BecomeTarget(Force::Yes));

    Click(polite);
    Settle();
    EXPECT_EQ(polite.fClicks, 0);
    EXPECT_TRUE(keeper.IsTarget());

    Click(insistent);
    WaitUntil([&] { return insistent.fClicks == 1; });
    EXPECT_TRUE(insistent.IsTarget());
}

TEST_F(SystemControl, ALayoutMakesAPaneWithoutANativeWindow) {
    CWindow window{CurrentProcess(), kWin_Document, kWin_CanMove, {kMonitor_Main, {}, {}}, {}};
    window.LoadLayoutText("CWindow() { CSystemControl(width: 40, height: 20); }");

    auto* const control = dynamic_cast<CSystemControl*>(&window.GetChild(0));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetNativeControl(), nullptr);
    EXPECT_EQ(control->GetFrame().GetSize(), (IntPoint{40, 20}));
    EXPECT_TRUE(control->GetBind().Has(kBind_PortCoordinates));
}

}  // namespace
}  // namespace Orvix
