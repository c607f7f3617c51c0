/*
 * Simulated mouse and keyboard input, direct calls and screenshots check how drawn buttons behave,
 * measure and paint. A window logs the commands and values the buttons send, and the tests compare
 * that log, the button flags and the views built from layout text with what they expect. The
 * drawing tests photograph a button on the screen and look at its pixels or compare them with a
 * look painted by itself. A last test, which needs no window, covers finding tool sets by id.
 */
#include "controls/drawn_buttons/icon_button.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "drawing/graphics/button_looks.h"
#include "layout/building/view_build_context.h"
#include "tests/controls/control_fixture.h"
#include "tests/controls/drawn_buttons/tool_set_fixture.h"
#include "tests/support/event_log.h"
#include "tests/support/scoped_look.h"

#include <functional>
#include <string>
#include <utility>

namespace Orvix {
namespace {

constexpr const char* kLayout = R"(
    CPane(margin: 10, spacing: 10) {
        CIconButton(view_id: 'test/reset', width: 18, height: 18, button_kind: kPushButton,
                    button_style: kButtonStyle_Tool, icon: 'P_Reset_SM.png');
        CButton(view_id: 'test/check', button_kind: kCheckButton, button_style: kButtonStyle_Bevel);
        CButton(view_id: 'test/radio', button_kind: kRadioButton);
    })";

/// Writes down what the buttons report: "push" and "radio" for the commands of those buttons, and
/// "kind:value,previous,start" for the check button's value.
class ButtonWindow : public TestWindow {
public:
    bool DoCommand(const CCommandMessage& message) override {
        // Disposal messages are passed on unlogged; otherwise they would show up in the log as
        // "stray".
        if (message.GetId() == kMessage_DisposePane) return false;
        const CObjID id = message.GetId();
        // Registering the same text again is relied on to give the same id, here as in Find().
        fLog.Add(id == RegisterObjectId("test/reset")   ? "push"
                 : id == RegisterObjectId("test/radio") ? "radio"
                                                        : "stray");
        fModifiers = message.GetModifiers();
        // The action is taken out of the member before it runs. It therefore runs once, even if it
        // causes another command, and the function object being called does not depend on the
        // member any more.
        if (fOnCommand) std::exchange(fOnCommand, {})();
        return true;
    }

    bool DoValue(const CValueMessage& message) override {
        // Value messages of another type are left to others.
        const auto* const button = dynamic_cast<const CValMsg<ButtonValue>*>(&message);
        if (!button) return false;
        // A value under a wrong id adds words to the log, so the comparison in the test fails
        // instead of passing unnoticed.
        if (message.GetId() != RegisterObjectId("test/check")) fLog.Add("a value of another id");
        // A log entry "2:1,0,0" reads as change kind 2, value 1, previous value 0 and start value
        // 0.
        fLog.Add(std::to_string(static_cast<int>(message.GetChangeKind())) + ":" + std::to_string(button->GetValue()) +
                 "," + std::to_string(button->GetPrevious()) + "," + std::to_string(button->GetStart()));
        return true;
    }

    EventLog fLog;
    CModifierKeys fModifiers;
    std::function<void()> fOnCommand;
};

class DrawnButton : public ControlTest {
protected:
    // Returns a value just so that it can initialise a member, which makes the views exist before
    // the references below are bound.
    bool Build() {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(kLayout);
        Settle();
        return true;
    }

    template <class T = CCustomButton>
    T& Find(const char* id) const {
        // The id must be present, as the pointer is dereferenced unchecked, and a view of another
        // type makes the cast throw std::bad_cast.
        return dynamic_cast<T&>(*fWindow.FindChild(RegisterObjectId(id)));
    }

    ButtonWindow fWindow;
    // Has to stay between fWindow, which it fills, and the references, which search that window.
    const bool fBuilt = Build();
    CIconButton& fPush = Find<CIconButton>("test/reset");
    CButton& fCheck = Find<CButton>("test/check");
};

bool LooksPressed(const CCustomButton& button) {
    return button.GetFlags().Has(kButton_Pressed);
}

TEST_F(DrawnButton, ClicksOnceWhenReleasedOverItself) {
    const IntPoint inside = CenterOf(fPush);
    // The button is 18 wide, so 40 to the right of its centre is 31 pixels past its edge.
    const IntPoint outside = inside + IntPoint{40, 0};
    // Runs as a step between the gestures, while the mouse button is still down; after Perform()
    // the pressed look would be gone.
    const UserStep looksPressed = [&] { EXPECT_TRUE(LooksPressed(fPush)); };

    Perform({MoveTo(inside), Press(), looksPressed, Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "push");
    // The pointer still rests inside after the previous click, so no move is needed before the
    // press. After the release outside, further down, the pointer has to be moved back first.
    Perform({Press(), looksPressed, MoveTo(outside), MoveTo(inside), Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "push") << "out and back";
    Perform({Press(), looksPressed, MoveTo(outside), Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "") << "released outside";
    // The press is cancelled while the mouse button is down, so the release that follows must not
    // count as a click, even though it happens over the button.
    Perform({MoveTo(inside), Press(), looksPressed, CancelMode(fWindow), Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "") << "cancelled";
    EXPECT_FALSE(fPush.GetFlags().HasAny(kButton_Tracked | kButton_Pressed));
}

TEST_F(DrawnButton, MayBeDeletedByWhatItsClickDoes) {
    // The button is destroyed while it is still handling its own click. From then on fPush refers
    // to nothing, so the point is worked out beforehand and the button is looked up by id
    // afterwards.
    fWindow.fOnCommand = [&] { fPush.GetParentView()->DeleteChild(fPush); };
    const IntPoint inside = CenterOf(fPush);
    // The last move sends mouse input to the place where the button was, to show that nothing
    // still refers to it.
    Perform({MoveTo(inside), Press(), Release(), MoveTo(inside + IntPoint{1, 1})});
    EXPECT_EQ(fWindow.fLog.Take(), "push");
    EXPECT_EQ(fWindow.FindChild(RegisterObjectId("test/reset")), nullptr);
}

TEST_F(DrawnButton, LooksPressedOnlyWhileThePointerIsOverIt) {
    const IntPoint inside = CenterOf(fPush);
    // Each check runs in the middle of the gesture: rollover before the press, pressed after it,
    // not pressed 30 pixels below the centre, and pressed again on return. The final move takes
    // the pointer away, so that no flag at all may remain.
    Perform({MoveTo(inside), [&] { EXPECT_TRUE(fPush.GetFlags().Has(kButton_Rollover)); },  //
             Press(), [&] { EXPECT_TRUE(LooksPressed(fPush)); },                            //
             MoveTo(inside + IntPoint{0, 30}), [&] { EXPECT_FALSE(LooksPressed(fPush)); },  //
             MoveTo(inside), [&] { EXPECT_TRUE(LooksPressed(fPush)); },                     //
             Release(), MoveTo(inside + IntPoint{0, 60})});
    EXPECT_FALSE(fPush.GetFlags().HasAny(kButton_AllFlags));
}

TEST_F(DrawnButton, ReportsTheModifierKeysOfThePress) {
    // Shift is let go before the mouse button, so it can be reported only if the keys are taken at
    // the press and kept until the click.
    Perform({MoveTo(CenterOf(fPush)), KeyDown(VK_SHIFT), Press(), KeyUp(VK_SHIFT), Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "push");
    EXPECT_TRUE(fWindow.fModifiers.Has(kModifier_Shift));
}

TEST_F(DrawnButton, ACheckButtonTogglesAndReportsItsValueARadioButtonSendsACommand) {
    // The value goes from 0 to 1 and back to 0. Code then sets it to kNeutral, which is 2, without
    // a message, and the third click turns it to 1, reported as 2:1,2,2.
    Click(fCheck);
    EXPECT_EQ(fCheck.GetValue(), kOn);
    Click(fCheck);
    fCheck.SetValue(kNeutral);
    Click(fCheck);
    EXPECT_EQ(fWindow.fLog.Take(), "2:1,0,0 2:0,1,1 2:1,2,2") << "no message for the value set from code";

    auto& radio = Find<CButton>("test/radio");
    Click(radio);
    // The click sends the command but leaves the button's own value alone.
    EXPECT_EQ(fWindow.fLog.Take(), "radio");
    EXPECT_EQ(radio.GetValue(), kOff) << "its group decides";
}

TEST_F(DrawnButton, IgnoresTheMouseAndPressesWhileItCannotBeUsed) {
    fPush.Disable();
    Click(fPush);
    // A press from code is refused just like the click, and the return value says so.
    EXPECT_FALSE(fPush.Press());
    fPush.Enable();
    fCheck.Deactivate();
    Click(fCheck);
    EXPECT_FALSE(fCheck.Press());
    EXPECT_EQ(fWindow.fLog.Take(), "");
    EXPECT_EQ(fCheck.GetValue(), kOff);

    fCheck.Activate();
    // Both buttons are usable again. Press() sends the same messages as a click and must leave no
    // pressed flag behind.
    EXPECT_TRUE(fPush.Press());
    EXPECT_TRUE(fCheck.Press());
    EXPECT_EQ(fWindow.fLog.Take(), "push 2:1,0,0");
    EXPECT_FALSE(LooksPressed(fPush));
}

TEST_F(DrawnButton, TakesItsLookFromTheLayout) {
    EXPECT_NE(dynamic_cast<const CToolButtonGraphic*>(fPush.GetGraphic()), nullptr);
    EXPECT_NE(dynamic_cast<const CBevelButtonGraphic*>(fCheck.GetGraphic()), nullptr);

    // A look class named in the layout wins over the button style, and an unknown class name ends
    // in the plain look. That case compares typeid, because a dynamic_cast to the base class would
    // accept the derived looks as well.
    const struct {
        const char* properties;
        bool (*isExpected)(const CButtonGraphic*);
    } cases[] = {
        {"button_style_class: 'CDisclosureButtonGraphic', button_style: kButtonStyle_Tool",
         [](const CButtonGraphic* look) { return dynamic_cast<const CDisclosureButtonGraphic*>(look) != nullptr; }},
        {"button_style_class: 'NoSuchLook', button_style: kButtonStyle_Tool",
         [](const CButtonGraphic* look) { return typeid(*look) == typeid(CButtonGraphic); }},
        {"button_style: kButtonStyle_None",
         [](const CButtonGraphic* look) { return dynamic_cast<const CEmptyButtonGraphic*>(look) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(std::string{"CButton(view_id: 'test/other', "} + c.properties + ");");
        auto& button = Find<CButton>("test/other");
        EXPECT_TRUE(c.isExpected(button.GetGraphic()));
        // Removes the button so that the next case can use the same id and find its own.
        fWindow.DeleteChild(button);
    }
}

TEST_F(DrawnButton, MeasuresTheLookAroundItsContent) {
    // The plain look: margins 2, 2, 2, 3 around at least 22 by 18; the tool look: 2 around at least 23 by 19.
    const struct {
        // The plain look gives 22+2+2 by 18+2+3, that is 26 by 23. An interior width of 30 in the
        // tool look makes the frame 30+4 = 34, while the natural width stays 23+4 = 27. The icon
        // of 12 by 12 needs 16 by 17, but its frame is held at the look's least size. Without a
        // look the frame is 16 by 16 unless the layout gives a size.
        const char* layout;
        IntPoint frame;
        IntPoint natural;
    } cases[] = {
        {"CButton(view_id: 'test/other');", {26, 23}, {26, 23}},
        {"CButton(view_id: 'test/other', interior_width: 30, button_style: kButtonStyle_Tool);", {34, 23}, {27, 23}},
        {"CIconButton(view_id: 'test/other', icon: 'P_Reset_SM.png');", {26, 23}, {16, 17}},
        {"CCustomButton(view_id: 'test/other');", {16, 16}, {0, 0}},
        {"CCustomButton(view_id: 'test/other', width: 30);", {30, 16}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(c.layout);
        auto& button = Find("test/other");
        EXPECT_EQ(button.GetFrame().GetSize(), c.frame);
        EXPECT_EQ(button.GetMinimumSize(), c.natural);
        fWindow.DeleteChild(button);
    }
}

/// Around all that differs from the pixel at the corner.
IntRect GetInkBounds(Canvas& shot, IntPoint size) {
    // The corner pixel must belong to the background, or the bounds come out wrong.
    const Canvas::Rgb background = shot.At({});
    IntRect ink;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Each differing pixel widens the rectangle by a square of one pixel; a uniform
            // picture leaves it as it began.
            if (shot.At({x, y}) != background) ink = ink.Union(IntRect::At({x, y}, {1, 1}));
        }
    }
    return ink;
}

TEST_F(DrawnButton, DrawsItsIconInTheMiddleMovedByItsOffset) {
    const CStateImageSetRef icon = CStateImageSetRef::FromResourceName("P_Reset_SM.png");
    // The places worked out below depend on this size, so the test stops here if the icon has
    // another.
    ASSERT_EQ(icon.GetSize(), (IntPoint{12, 12}));
    constexpr IntPoint kSize{40, 31};
    // The empty look leaves 2 pixels on each side: the middle of 36 by 27 is at (20, 15).
    auto& button = fWindow.Add<CIconButton>(IntRect::At({150, 10}, kSize), kBind_Fixed, kView_NoOptions, icon,
                                            IntPoint{}, CObjID{}, kPushButton, kOff, kButtonStyle_None);
    const IntRect centered = GetInkBounds(*TakeScreenshot(IntRect::At(PointIn(button, {}), kSize)), kSize);
    // Half of 12 is 6, so an icon centred at (20, 15) begins at (14, 9). The ink is merely
    // required to lie inside that square, since an icon may have transparent edges.
    EXPECT_TRUE(IntRect::At({14, 9}, {12, 12}).Contains(centered)) << "the icon's ink lies within its place";

    // The ink found before the move serves as the reference, which makes the transparent edges
    // irrelevant: it must shift by exactly 3 to the right and 2 up.
    button.SetIconOffset({3, -2}, Repaint::Now);
    EXPECT_EQ(GetInkBounds(*TakeScreenshot(IntRect::At(PointIn(button, {}), kSize)), kSize),
              centered.OffsetBy({3, -2}));
}

TEST_F(DrawnButton, HandsItsLookItsStateAndValue) {
    // Held for the whole test, so that the button on the screen and the look painted for
    // comparison are drawn under the same setting.
    const ScopedLook classic{Look::Classic};
    const IntPoint size = fCheck.GetFrame().GetSize();
    // Disabled takes precedence over rollover, and disabled together with inactive is a state of
    // its own. Being on does not change the state, because the value reaches the look separately.
    const struct {
        const char* why;
        ButtonValue value;
        ButtonFlags flags;
        bool enabled;
        bool active;
        ImageState state;
    } cases[] = {
        {"normal", kOff, {}, true, true, ImageState::Normal},
        {"pressed", kOff, kButton_Tracked | kButton_Pressed, true, true, ImageState::Pressed},
        {"pointed at", kOff, kButton_Rollover, true, true, ImageState::Rollover},
        {"on", kOn, {}, true, true, ImageState::Normal},
        {"mixed and pressed", kNeutral, kButton_Pressed, true, true, ImageState::Pressed},
        {"inactive", kOn, {}, true, false, ImageState::Inactive},
        {"disabled", kOff, kButton_Rollover, false, true, ImageState::Disabled},
        {"disabled and inactive", kOn, {}, false, false, ImageState::DisabledInactive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fCheck.SetEnabled(c.enabled);
        fCheck.SetActive(c.active);
        fCheck.SetValueAndFlags(c.value, c.flags, Repaint::Now);
        const std::unique_ptr shown = TakeScreenshot(IntRect::At(PointIn(fCheck, {}), size));

        // Paints the look the button should be using, with the expected state and value, on a
        // canvas of the same size.
        Canvas expected{size};
        CBevelButtonGraphic look{c.state, c.value};
        look.SetRect(IntRect::At({}, size));
        expected.Draw(look);
        EXPECT_EQ(shown->Sketch(), expected.Sketch());
    }
}

TEST(ToolSets, AreFoundByTheirIdWhileTheyExist) {
    EventLog log;
    struct ToolSet : TestToolSet {
        ToolSet(CObjID id, EventLog& log) : TestToolSet(id, log) {}
    };
    const CObjID first{901};
    const CObjID second{902};
    EXPECT_EQ(FindToolSet(first), nullptr);
    {
        // The nested blocks set the lifetimes. The inner set has the same id as the oldest and
        // hides it while it lives; when its block ends, the older one must be found again, and
        // after the outer block neither id may lead to a destroyed set.
        const ToolSet older{first, log};
        const ToolSet newer{second, log};
        {
            const ToolSet shadowing{first, log};
            EXPECT_EQ(FindToolSet(first), &shadowing) << "the newest first";
        }
        EXPECT_EQ(FindToolSet(first), &older);
        EXPECT_EQ(FindToolSet(second), &newer);
    }
    EXPECT_EQ(FindToolSet(first), nullptr);
    EXPECT_EQ(FindToolSet(second), nullptr);
}

}  // namespace
}  // namespace Orvix
