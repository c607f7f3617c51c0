/*
 * Drives a real window with mouse and keyboard input and checks which view hears of it, in what
 * order and in whose coordinates. Probe panes write what happens to them into the fixture's log; a
 * test performs an input, then takes the log as one string and compares it, so both missing and
 * extra events fail. The keyboard tests log the current target after each Tab instead. Taking the
 * log empties it, so each comparison covers what happened since the last one.
 */
#include "drawing/graphics/border.h"
#include "tests/windows/views/view_fixture.h"

#include <functional>

namespace Orvix {
namespace {

/// Logs what the mouse does to it.
struct Probe : CPane {
    Probe(CView& parent, std::string name, EventLog& log, const IntRect& frame = {}, ViewOptions options = {})
        : CPane(parent, frame, options, kBind_Fixed), fName(std::move(name)), fLog(log) {}

    void Note(const std::string& what) { fLog.Add(fName + ":" + what); }
    void Note(const std::string& what, const CEventInfo& event) {
        const IntPoint point = FloorToIntPoint(event.fPoint);
        Note(what + "@" + std::to_string(point.x) + "," + std::to_string(point.y));
    }

    void OnPrimaryDown(const CMouseEventInfo& event) override {
        Note("down", event);
        // Kept before the action runs, since the action may delete this view. The clip is in the
        // view's own coordinates.
        fClip = GetPort().GetClip();
        // The function is copied to a local first: an action that deletes the probe destroys
        // fOnDown while it is still running. For the same reason nothing here touches a member
        // afterwards.
        if (const auto action = fOnDown) action();
    }
    void OnPrimaryUp(const CMouseEventInfo&) override { Note("up"); }
    void OnContextDown(const CMouseEventInfo& event) override { Note("context", event); }
    // True for a double click replaces the press or release that would follow; false for a triple
    // click lets it through, so one probe shows both outcomes.
    bool OnPrimaryMultiClick(const CMouseEventInfo&, std::uint32_t count) override {
        Note("x" + std::to_string(count));
        return count == 2;
    }
    void OnFrameMouseDown(const CMouseEventInfo& event) override { Note("border", event); }
    // Refuses whatever the force is, which leaves it to the caller to heed the refusal or override
    // it.
    bool AgreeToLoseTarget(Force) override { return !fKeepsTarget; }

    std::string fName;
    // Must outlive the probe. The fixture declares its log before its window, so the window and
    // its children go first.
    EventLog& fLog;
    CRegion fClip;
    std::function<void()> fOnDown;
    bool fKeepsTarget = false;
};

struct ViewMouse : ViewTest {
    void ClickAt(IntPoint point, DWORD button = MOUSEEVENTF_LEFTDOWN) {
        Perform({MoveTo(PointIn(fWindow, point)), Press(button), Release(button)});
    }
};

// Children added earlier lie in front. "hidden" covers the whole box and comes first, so it would
// take all these clicks if invisible views counted.
TEST_F(ViewMouse, APressReachesTheFrontMostViewThatTakesItInThatViewsCoordinates) {
    auto& box = fWindow.Add<Probe>("box", fLog, IntRect{10, 10, 190, 110});
    box.Add<Probe>("hidden", fLog, kClient, kView_Invisible);
    auto& glass = box.Add<Probe>("glass", fLog, IntRect{100, 0, 140, 40}, kView_IgnoreMouseEvents);
    auto& front = box.Add<Probe>("front", fLog, IntRect{10, 10, 50, 50});
    auto& back = box.Add<Probe>("back", fLog, IntRect{10, 30, 50, 90});
    front.SetFrameObject(std::make_unique<CFrameBorder>(kFrameTargetRing));

    // In the window, front lies at 20,20..60,60 and back at 20,40..60,100. Both contain 25,50;
    // front wins and sees 25 - 20, 50 - 20 = 5,30.
    ClickAt({25, 50});
    EXPECT_EQ(fLog.Take(), "front:down@5,30 front:up");
    // One pixel below front's frame, on its ring, which is reported as a border hit and without a
    // release.
    ClickAt({25, 61});
    EXPECT_EQ(fLog.Take(), "front:border@5,41");
    ClickAt({25, 70});
    EXPECT_EQ(fLog.Take(), "back:down@5,30 back:up");
    // Front and its ring of 2 cover back down to 62 in the window, which is 62 - 40 = 22 in back,
    // so drawing there starts at 22.
    EXPECT_EQ(back.fClip.GetBounds(), (IntRect{0, 22, 40, 60}));
    ClickAt({35, 70}, MOUSEEVENTF_RIGHTDOWN);
    EXPECT_EQ(fLog.Take(), "back:context@15,30");

    ClickAt({120, 20});
    EXPECT_EQ(fLog.Take(), "box:down@110,10 box:up");
    // Glass lets the press through to the box but is still visible, so its area stays cut out of
    // the box's clip.
    EXPECT_FALSE(box.fClip.ContainsPoint({110, 10}));
    EXPECT_EQ(CView::ViewAtScreenPoint(RealPointFromInt(CenterOf(glass))), &glass);
}

// In "a" the double click replaces the second press, yet its release still arrives. With
// kView_MultiOnMouseUp the second press comes as usual and x2 stands in place of the release.
TEST_F(ViewMouse, AMultipleClickComesBeforeItsPressOrReleaseAndMayReplaceIt) {
    Click(fWindow.Add<Probe>("a", fLog, IntRect{0, 0, 20, 20}), 3);
    EXPECT_EQ(fLog.Take(), "a:down@10,10 a:up a:x2 a:up a:x3 a:down@10,10 a:up");
    Click(fWindow.Add<Probe>("b", fLog, IntRect{50, 0, 70, 20}, kView_MultiOnMouseUp), 2);
    EXPECT_EQ(fLog.Take(), "b:down@10,10 b:up b:down@10,10 b:x2");
}

// The present target is asked before a press even if the view under the mouse does not want the
// target itself, as the row of the refused plain view shows.
TEST_F(ViewMouse, ATargetThatWillNotLetGoStopsAPressUnlessTheViewInsists) {
    auto& field = fWindow.Add<Probe>("field", fLog, IntRect{0, 0, 20, 20}, kView_Bullseye);
    const struct {
        const char* why;
        bool fieldKeepsTarget;
        ViewOptions options;
        bool pressed, takesTarget;
    } cases[] = {
        {"a bullseye", false, kView_Bullseye, true, true},
        {"no focus on click", false, kView_Bullseye | kView_NoFocusOnClick, true, false},
        {"a bullseye, refused", true, kView_Bullseye, false, false},
        {"a plain view, refused", true, kView_NoOptions, false, false},
        {"a plain view insists", true, kView_SupressSurrenders, true, false},
        {"a bullseye insists", true, kView_Bullseye | kView_SupressSurrenders, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(field.TakeTarget());
        field.fKeepsTarget = c.fieldKeepsTarget;
        auto& view = fWindow.Add<Probe>("view", fLog, IntRect{50, 0, 70, 20}, c.options);
        Click(view);
        EXPECT_EQ(fLog.Take().starts_with("view:down"), c.pressed);
        EXPECT_EQ(view.IsTarget(), c.takesTarget);
        // A view left behind would lie in front of the next row's view and take its click.
        fWindow.DeleteChild(view);
    }
}

TEST_F(ViewMouse, APressMayDeleteItsOwnWindow) {
    auto window = std::make_unique<TestWindow>();
    auto& box = window->Add<CPane>(kClient, kView_Target, kBind_Fixed);
    auto& button = box.Add<Probe>("button", fLog, IntRect{0, 0, 20, 20}, kView_Bullseye);
    // Destroys the window, the box and the button in the middle of the button's own call, so the
    // references to them are not used after the click. No release is logged because its receiver
    // is gone.
    button.fOnDown = [&] { window.reset(); };
    Click(button);
    EXPECT_EQ(fLog.Take(), "button:down@10,10");
    EXPECT_EQ(window, nullptr);
}

TEST_F(ViewMouse, ThePointerEntersOneEnabledViewAtATimeAndTheWheelClimbsFromIt) {
    struct Hover : Probe {
        using Probe::Probe;
        void OnMouseEnter(const CEventInfo&) override { Note("enter"); }
        void OnMouseLeave() override { Note("leave"); }
        bool OnWheel(const CEventInfo& event, IntPoint) override {
            Note("wheel", event);
            // A leaf declines the wheel, which passes it to the parent; the box has children and
            // takes it.
            return HasChildren();
        }
    };
    const auto moveTo = [&](IntPoint point) {
        Perform({MoveTo(PointIn(fWindow, point))});
        return fLog.Take();
    };
    // Parks the pointer outside the box to come, so that the first move below is a true entry, and
    // drops what was logged.
    moveTo({1, 1});
    auto& box = fWindow.Add<Hover>("box", fLog, IntRect{10, 10, 190, 110});
    auto& live = box.Add<Hover>("live", fLog, IntRect{10, 10, 50, 50});
    box.Add<Hover>("disabled", fLog, IntRect{100, 10, 140, 50}, kView_Disabled);

    // The point lies over "disabled", but its enabled parent is entered in its place.
    EXPECT_EQ(moveTo({120, 30}), "box:enter");
    EXPECT_EQ(moveTo({30, 30}), "box:leave live:enter");
    EXPECT_EQ(moveTo({35, 30}), "");
    EXPECT_TRUE(live.DispatchWheel({{1, 2}, {}}, {0, 3}));
    // The point is converted on the way up: live lies at 10,10 in the box, so 1,2 becomes 11,12.
    EXPECT_EQ(fLog.Take(), "live:wheel@1,2 box:wheel@11,12");
    // Hiding the parent must end the hover at once, without a move of the mouse.
    box.Hide();
    EXPECT_EQ(fLog.Take(), "live:leave");
}

struct ViewKeyboard : ViewTest {
    Probe& Add(CView& parent, const char* name, ViewOptions options = kView_TabStop) {
        return parent.Add<Probe>(name, fLog, IntRect{0, 0, 20, 20}, options);
    }
    std::string Tab(int count, CModifierKeys modifiers = {}) {
        for (int i = 0; i < count; ++i) {
            TypeKey(VK_TAB, modifiers);
            // The cast gives null for a target that is no Probe, and the log then says "window".
            const auto* target = dynamic_cast<Probe*>(CurrentTarget());
            fLog.Add(target ? target->fName : "window");
        }
        return fLog.Take();
    }
};

// The target may pass through group and outer to their children, while "closed" has no option that
// lets it in. A bullseye can hold the target but is no stop. The backward run starts at "first",
// where the forward run wrapped round.
TEST_F(ViewKeyboard, TabVisitsTheUsableStopsDepthFirstAndShiftTabInReverse) {
    Add(fWindow, "first");
    auto& group = Add(fWindow, "group", kView_Target);
    Add(group, "disabled", kView_TabStop | kView_Disabled);
    Add(Add(group, "outer"), "inner");
    Add(group, "bullseye", kView_Bullseye);
    Add(Add(fWindow, "closed", kView_NoOptions), "unreachable");
    Add(fWindow, "hidden", kView_TabStop | kView_Invisible);
    Add(fWindow, "last");

    EXPECT_EQ(Tab(5), "first outer inner last first");
    EXPECT_EQ(Tab(5, kModifier_Shift), "last inner outer first last");
}

TEST_F(ViewKeyboard, TabStaysWhenTheTargetObjectsAndOtherwiseTakesTheRingAlong) {
    auto& first = Add(fWindow, "first", kView_TabStop | kView_TargetRing);
    auto& second = Add(fWindow, "second", kView_TabStop | kView_TargetRing);
    ASSERT_TRUE(first.TakeTarget());
    first.fKeepsTarget = true;
    EXPECT_EQ(Tab(1), "first");
    first.fKeepsTarget = false;
    // Ctrl+Tab does not move the target even though the field would now let go.
    EXPECT_EQ(Tab(1, kModifier_Ctrl), "first");

    EXPECT_EQ(Tab(1), "second");
    // Both frames are 20 by 20; the ring adds 2 on each side of the target, and the old target
    // must give that space up.
    EXPECT_EQ(first.GetOuterRegion().GetBounds(), (IntRect{0, 0, 20, 20}));
    EXPECT_EQ(second.GetOuterRegion().GetBounds(), (IntRect{-2, -2, 22, 22}));
}

TEST_F(ViewKeyboard, TabScrollsItsStopIntoSight) {
    auto& list =
        fWindow.Add<CPane>(IntRect{10, 10, 110, 60}, kView_Target, kBind_XScrollable, IntPoint{400, 0}, CObjID{});
    list.Add<Probe>("far", fLog, IntRect{300, 0, 320, 20}, kView_TabStop);
    EXPECT_EQ(Tab(1), "far");
    // The list shows 100 across and the stop ends at 320, so 320 - 100 = 220 is the least scroll
    // that reveals it.
    EXPECT_EQ(list.GetScrollX(), 220);
}

TEST_F(ViewKeyboard, AFieldThatIsHiddenOrDisabledLosesTheKeyboardEvenAgainstItsWill) {
    auto& group = Add(fWindow, "group", kView_Target);
    auto& field = Add(group, "field");
    field.fKeepsTarget = true;
    for (CView* view : {&field, &group}) {
        for (const auto set : {&CView::SetShown, &CView::SetEnabled}) {
            ASSERT_TRUE(field.TakeTarget());
            // Taken anew for each of the four combinations, as the one before left the target with
            // the window.
            ASSERT_TRUE(field.IsTarget());
            (view->*set)(false);
            EXPECT_TRUE(fWindow.IsTarget());
            EXPECT_FALSE(field.IsActiveTabStop());
            (view->*set)(true);
        }
    }
}

}  // namespace
}  // namespace Orvix
