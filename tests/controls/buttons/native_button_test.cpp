/*
 * Loads one window of system buttons from a layout text and checks their roles, sizes, tab order
 * and the messages they send. ButtonWindow receives the commands and value changes and writes them
 * as short words into fLog. The tests act by mouse, by keyboard or through Press, let the messages
 * arrive where they used real input, and compare the whole log. Taking the log also empties it, so
 * a comparison covers just what happened since the one before.
 */
#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/buttons/radio_button.h"
#include "core/messages/command_message.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/event_log.h"

#include <string>

namespace Orvix {
namespace {

// Only the last entry has a size, so the others show their natural ones. Both "ok" and "other" ask
// for ok_button, but "other" declines to be the default. The ampersand makes O its hot key.
constexpr const char* kLayout = R"(
    CWindow(placement: place_column, margin: 10, spacing: 6) {
        CPushButton(view_id: 'test/ok', button_label: 'OK', ok_button: true);
        CPushButton(view_id: 'test/cancel', button_label: 'Cancel', cancel_button: true);
        CPushButton(view_id: 'test/other', button_label: '&Other', ok_button: true, default_button: false);
        CCheckButton(view_id: 'test/check', button_label: 'Check', tri_state: true, button_value: kNeutral);
        CRadioButton(view_id: 'test/radio', button_label: 'Radio');
        CSystemButton(view_id: 'test/none', width: 10, height: 10);
    })";

/// A window that logs each command and button value that reaches it, by the names of the ids.
class ButtonWindow final : public CWindow {
public:
    ButtonWindow()
        : CWindow(CurrentProcess(), kWin_Document, kWin_CanMove | kWin_CanBullseye, {kMonitor_Main, {}, {}}, {}) {
        LoadLayoutText(kLayout);
        // Buttons can be pressed only in an active window, so the window has to be in front before
        // a test begins.
        ActivateAndWait(*this);
    }

    std::string NameOf(CObjID id) const {
        // An id is turned back into its name by registering each name again and comparing, which
        // counts on one name always giving one id.
        for (const char* name : {"ok", "cancel", "other", "check", "radio"}) {
            if (RegisterObjectId(std::string{"test/"} + name) == id) return name;
        }
        // A zero id becomes "0" and an unknown one "?", so neither can pass for a button of the
        // layout.
        return id ? "?" : "0";
    }

    bool DoCommand(const CCommandMessage& message) override {
        fLog.Add("command:" + NameOf(message.GetId()));
        return true;
    }

    bool DoValue(const CValueMessage& message) override {
        // The window reports its own moves and sizes too.
        const auto* button = dynamic_cast<const CValMsg<ButtonValue>*>(&message);
        if (!button) return false;
        // The tests expect no other kind of change; one that turns up leaves a word in the log and
        // breaks the comparison.
        if (message.GetChangeKind() != ChangeKind::Changed) fLog.Add("kind:other");
        // The three digits are the new value, the one before and the one at the start, with 0 for
        // off, 1 for on and 2 for neutral. A neutral box that is switched on logs
        // "value:check:122".
        fLog.Add("value:" + NameOf(message.GetId()) + ":" + std::to_string(button->GetValue()) +
                 std::to_string(button->GetPrevious()) + std::to_string(button->GetStart()));
        return true;
    }

    template <class T>
    T& Get(const char* name) {
        // The name must be one that the layout makes, since the result of the search is
        // dereferenced unchecked. A wrong class throws from the cast.
        return dynamic_cast<T&>(*FindChild(RegisterObjectId(std::string{"test/"} + name)));
    }

    EventLog fLog;
};

class NativeButtons : public ControlTest {
protected:
    // Must stay ahead of the references below: members are initialised in this order, and the
    // references are bound to children of this window.
    ButtonWindow fWindow;
    CPushButton& fOk = fWindow.Get<CPushButton>("ok");
    CPushButton& fCancel = fWindow.Get<CPushButton>("cancel");
    CPushButton& fOther = fWindow.Get<CPushButton>("other");
    CCheckButton& fCheck = fWindow.Get<CCheckButton>("check");
    CRadioButton& fRadio = fWindow.Get<CRadioButton>("radio");
};

TEST_F(NativeButtons, ALayoutMakesThemWithTheirRolesAndNaturalSizes) {
    EXPECT_TRUE(fOk.IsDefault()) << "ok_button alone makes a default";
    EXPECT_FALSE(fOther.IsDefault()) << "default_button wins over ok_button";
    EXPECT_TRUE(fCancel.IsCancel());
    EXPECT_FALSE(fOk.IsCancel());
    EXPECT_EQ(fWindow.FindChild(RegisterObjectId("test/none")), nullptr) << "a system button is never made";

    EXPECT_TRUE(fCheck.IsTriState());
    EXPECT_EQ(fCheck.GetValue(), kNeutral);
    EXPECT_EQ(fRadio.GetValue(), kOff);
    EXPECT_EQ(fOther.GetHotKeyId(), U'O');
    EXPECT_FALSE(fOk.HasHotKeyId());
    for (const CPane* button : {static_cast<CPane*>(&fOk), static_cast<CPane*>(&fCheck)}) {
        EXPECT_TRUE(button->IsTabStop());
    }

    CSystemPort& port = fWindow.GetPort();
    // The expected sizes are worked out from the font in use, because the system's font differs
    // between machines.
    const CFont& font = TheDrawTools()->GetUIFont();
    const CFontInfo info = port.GetFontInfo(font);
    const std::int32_t fontHeight = info.ascent + info.descent + info.leading;
    const std::int32_t okWidth = port.MeasureTextWith("OK", font, kText_Mnemonics);
    EXPECT_EQ(fOk.GetFrame().GetSize(), (IntPoint{okWidth + 26, fontHeight + 8}));
    EXPECT_EQ(fOk.GetMinimumSize(), fOk.GetFrame().GetSize());
    EXPECT_EQ(fOk.GetPreferredSize(), (IntPoint{80, fontHeight + 8})) << "a short label still makes 80 pixels";
    const std::int32_t checkWidth = port.MeasureTextWith("Check", font, kText_Mnemonics);
    EXPECT_EQ(fCheck.GetFrame().GetSize(),
              (IntPoint{checkWidth + CCheckButton::LabelOffset(), CCheckButton::ScaledHeight()}));
    EXPECT_EQ(fCheck.GetMinimumSize(), fCheck.GetFrame().GetSize());
}

// The scale is passed in, so these sums need neither a window nor a display of that scale.
TEST(NativeButtonMetrics, FollowTheDisplayScale) {
    const struct {
        double scale;
        std::int32_t offset, height;
    } cases[] = {{1.0, 21, 15}, {1.25, 27, 17}, {1.5, 33, 17}, {2.0, 46, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(CCheckButton::LabelOffset(c.scale), c.offset);
        EXPECT_EQ(CCheckButton::ScaledHeight(c.scale), c.height);
    }
    EXPECT_EQ(CPushButton::LabelPadding(), 26);
    // The font's 11 + 3 + 1 plus 8 pixels make 23, the same 8 as in the frame of the OK button.
    EXPECT_EQ(CPushButton::FrameSpan({.ascent = 11, .descent = 3, .leading = 1}), 23);
    EXPECT_GE(DisplayScaleFactor(), 1.0);
}

TEST_F(NativeButtons, ClicksReportCommandsAndCheckBoxValues) {
    Click(fOk);
    // Each try empties the log, which works because a single word is awaited; a longer text could
    // be torn apart between two tries.
    WaitUntil([&] { return fWindow.fLog.Take() == "command:ok"; });
    Click(fCheck);
    Click(fCheck);
    Click(fRadio);
    Settle();
    // The box goes from neutral to on and then to off, and the value at the start equals the one
    // before each time. The radio button sends a command and leaves its value alone.
    EXPECT_EQ(fWindow.fLog.Take(), "value:check:122 value:check:011 command:radio");
    EXPECT_EQ(fRadio.GetValue(), kOff) << "the group, not the click, sets a radio button";

    fCheck.SetValue(kNeutral);
    fCheck.SetChecked(true);
    Settle();
    EXPECT_EQ(fWindow.fLog.Take(), "") << "nothing is reported of a value set from code";
}

TEST_F(NativeButtons, ADoubleClickActsAsTwoClicks) {
    fCheck.SetValue(kOff);
    // The system can deliver the second press as a double-click message. If that were dropped, the
    // box would stay on and log only "value:check:100".
    Click(fCheck, 2);
    Settle();
    EXPECT_EQ(fWindow.fLog.Take(), "value:check:100 value:check:011");
}

TEST_F(NativeButtons, ReturnAndEscapePressTheWindowsButtons) {
    const struct {
        const char* why;
        CPane* focus;
        WORD key;
        const char* expected;
    } cases[] = {
        {"Return with the focus on another button presses that one", &fOther, VK_RETURN, "command:other"},
        {"Return with the focus on the cancel button presses the default", &fCancel, VK_RETURN, "command:ok"},
        {"Return on a check box presses the default", &fCheck, VK_RETURN, "command:ok"},
        {"Escape presses the cancel button", &fOther, VK_ESCAPE, "command:cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without the target the key would go to another control and the result would mean
        // nothing, so the test stops here.
        ASSERT_TRUE(c.focus->BecomeTarget(Force::No));
        TypeKey(c.key);
        Settle();
        EXPECT_EQ(fWindow.fLog.Take(), c.expected);
    }
    EXPECT_TRUE(fOk.IsShownAsDefault()) << "the check box holds the target, so Return means the default";
    EXPECT_FALSE(fOther.IsShownAsDefault());

    fOther.MakeDefault();
    EXPECT_FALSE(fOk.IsDefault());
    // A push button that holds the target takes Return for itself, so the new default shows only
    // with the target on something else.
    ASSERT_TRUE(fCheck.BecomeTarget(Force::No));
    TypeKey(VK_RETURN);
    Settle();
    EXPECT_EQ(fWindow.fLog.Take(), "command:other");
    EXPECT_TRUE(fOther.IsShownAsDefault());
    EXPECT_FALSE(fOk.IsShownAsDefault());
}

TEST_F(NativeButtons, TheSpaceBarPressesTheFocusedButtonUnlessSuspended) {
    ASSERT_TRUE(fOther.BecomeTarget(Force::No));
    // The system sends keys to the control with the native focus, so that must have moved along
    // with the target.
    ASSERT_EQ(::GetFocus(), fOther.GetNativeControl());
    TypeKey(VK_SPACE);
    // Waits for the first press and clears it from the log, so that what follows can come only
    // from the suspended part.
    WaitUntil([&] { return !fWindow.fLog.Take().empty(); });

    // This setting is static and holds for all system buttons, so it must be resumed before the
    // test ends or later tests would feel it.
    CSystemButton::SuspendSpaceKey();
    TypeKey(VK_SPACE);
    TypeKey(VK_RETURN);
    Settle();
    CSystemButton::ResumeSpaceKey();
    // One resume more than there were suspends. A count below 0 would swallow the next suspend.
    CSystemButton::ResumeSpaceKey();
    EXPECT_EQ(fWindow.fLog.Take(), "command:other") << "only Return pressed it";
    EXPECT_FALSE(CSystemButton::IsSpaceKeySuspended()) << "resuming stops at 0";
}

TEST_F(NativeButtons, PressActsOnlyOnAButtonThatCanBeUsed) {
    fOk.Hide();
    EXPECT_FALSE(fOk.Press());
    fOk.Show();
    fCancel.Disable();
    EXPECT_FALSE(fCancel.Press());
    EXPECT_TRUE(fOther.Press());
    EXPECT_TRUE(fOther.IsTarget()) << "a press takes the target first";
    EXPECT_TRUE(fCheck.Press());
    // Read without settling: Press has reported by the time it returns.
    EXPECT_EQ(fWindow.fLog.Take(), "command:other value:check:122");
    {
        // The new window takes the activation, and gives it up at the end of the block.
        TestWindow other;
        EXPECT_FALSE(fOk.Press()) << "its window is inactive";
    }
    EXPECT_EQ(fWindow.fLog.Take(), "");
}

TEST_F(NativeButtons, AnOffRadioButtonIsNoTabStop) {
    EXPECT_FALSE(fRadio.IsActiveTabStop());
    // The radio button is the next in the layout, but it is off, so the search skips it and wraps
    // round to the first button.
    EXPECT_EQ(fWindow.NextTabStop(&fCheck, TabDirection::Forward), &fOk);
    fRadio.TurnOn();
    EXPECT_TRUE(fRadio.IsActiveTabStop());
    EXPECT_EQ(fWindow.NextTabStop(&fCheck, TabDirection::Forward), &fRadio);
}

TEST_F(NativeButtons, ADirectCheckBoxStartsWithItsValueAndReportsWithIdZero) {
    // Makes room for a box that reaches to 250 across, so that the click lands inside the window.
    fWindow.SetClientSize({300, 250});
    auto& box = fWindow.Add<CCheckButton>(IntRect{150, 10, 250, 30}, kView_NoOptions, kBind_Fixed, CObjID{},
                                          TheDrawTools()->GetUIFont(), CStr{"Direct"}, kOn);
    EXPECT_EQ(box.GetValue(), kOn);
    EXPECT_TRUE(box.IsTabStop()) << "every system button is a tab stop";
    Click(box);
    Settle();
    // An empty id is logged as "0", and 011 says that the box went from on to off.
    EXPECT_EQ(fWindow.fLog.Take(), "value:0:011");
}

}  // namespace
}  // namespace Orvix
