/*
 * Checks a pane that makes radio buttons exclusive, and an insert that sits in the band of a
 * frame. The group tests share one window built from the layout below, act on it by clicks, keys
 * or direct calls, and then read which buttons are on and what the window logged. Taking a log
 * also empties it, so each check sees only what happened since the one before. The insert tests
 * build their own layouts and look at the parent's band sizes and at the frame line on the screen.
 */
#include "panes/frames/group_pane.h"

#include "panes/frames/frame_insert.h"
#include "tests/panes/frames/frame_window.h"
#include "windows/interfaces/button_control.h"

namespace Orvix {
namespace {

/// Three members, and a radio button in a nested frame pane that is none.
constexpr const char* kGroupLayout = R"(
    CGroupPane(view_id: 'test/group', frame_style: kFramePrimaryGroup, frame_size: 8, placement: place_column,
               spacing: 6) {
        CButton(view_id: 'test/a', button_kind: kRadioButton, view_options: kView_TabStop);
        CButton(view_id: 'test/b', button_kind: kRadioButton, view_options: kView_TabStop);
        CButton(view_id: 'test/c', button_kind: kRadioButton, view_options: kView_TabStop);
        CFramePane(frame_style: kFrameSolidGray, frame_size: 3) {
            CButton(view_id: 'test/d', button_kind: kRadioButton, view_options: kView_TabStop);
        }
    })";

class GroupPane : public PaneTest {
protected:
    CButtonControl& Radio(const char* id) { return fWindow.Find<CButtonControl>(id); }
    CPane& Pane(const char* id) { return fWindow.Find<CPane>(id); }

    /// The names of the radio buttons that are on.
    std::string WhichAreOn() {
        // The names are joined without a separator in a fixed order, so two buttons on at once
        // would read "ab" and fail any comparison with a single name.
        std::string on;
        for (const char* id : {"test/a", "test/b", "test/c", "test/d"}) {
            // Skips the five characters of "test/".
            if (Radio(id).IsOn()) on += std::string{id}.substr(5);
        }
        return on;
    }

    // Has to be declared before fGroup: members are initialised in order of declaration, and
    // fGroup is looked up in this window.
    FrameWindow fWindow{kGroupLayout};
    CGroupPane& fGroup = fWindow.Find<CGroupPane>("test/group");
};

TEST_F(GroupPane, AClickChoosesOneMemberAndReportsAChangeFromAnEarlierChoice) {
    Click(Pane("test/a"));
    EXPECT_EQ(WhichAreOn(), "a");
    EXPECT_EQ(fWindow.fLog.Take(), "") << "a first choice is no change";
    EXPECT_EQ(fWindow.fCommands.Take(), "a") << "the click goes on up";

    Click(Pane("test/c"));
    EXPECT_EQ(WhichAreOn(), "c");
    // After the group's name and the number of the change kind come the new choice, the previous
    // one and the one at the start. For a click the last two are the same.
    EXPECT_EQ(fWindow.fLog.Take(), "group:2:c,a,a");
    EXPECT_EQ(fGroup.GetChosenId(), RegisterObjectId("test/c"));

    Click(Pane("test/c"));
    EXPECT_EQ(fWindow.fLog.Take(), "") << "the chosen one again";
    Click(Pane("test/b"));
    EXPECT_EQ(fWindow.fLog.Take(), "group:2:b,c,c");
}

TEST_F(GroupPane, IgnoresTheClickOfARadioButtonThatIsNoMember) {
    Click(Pane("test/b"));
    Click(Pane("test/d"));
    EXPECT_EQ(WhichAreOn(), "b");
    EXPECT_EQ(fWindow.fLog.Take(), "");
    // Both clicks reach the window, so the group passes on even the one it does not act on.
    EXPECT_EQ(fWindow.fCommands.Take(), "b d");

    // Choosing directly follows the same rule as a click: a button in the nested pane neither
    // turns on nor disturbs the present choice.
    fGroup.Choose(Pane("test/d"));
    EXPECT_EQ(WhichAreOn(), "b");
}

TEST_F(GroupPane, SetsTheChoiceFromCodeWithoutAReport) {
    fGroup.SetChosenId(RegisterObjectId("test/b"));
    EXPECT_EQ(WhichAreOn(), "b");
    EXPECT_EQ(fGroup.GetChosenId(), RegisterObjectId("test/b"));

    // The target is put on c while b is the choice, so the check below shows that clearing the
    // choice takes the target from a member that was not on. Without the target there first, that
    // check would prove nothing.
    ASSERT_TRUE(Pane("test/c").TakeTarget(Force::No));
    fGroup.SetChosenId({});
    EXPECT_EQ(WhichAreOn(), "");
    EXPECT_EQ(fGroup.GetChosenId(), CObjID{});
    EXPECT_FALSE(Pane("test/c").IsTarget()) << "a member turned off gives up the target";
    EXPECT_EQ(fWindow.fLog.Take(), "");
}

TEST_F(GroupPane, ArrowKeysMoveTheTargetAmongEngagedMembersAndWrap) {
    // With c out of the way the ring is just a and b, so each key below moves to the other one.
    Pane("test/c").Disable();
    ASSERT_TRUE(Pane("test/a").TakeTarget(Force::No));
    const auto target = [&] {
        // The nested button is asked too, so a target that strayed out of the group would show up
        // as "d".
        for (const char* id : {"test/a", "test/b", "test/c", "test/d"}) {
            if (Pane(id).IsTarget()) return std::string{id}.substr(5);
        }
        return std::string{"none"};
    };
    // Each step starts where the one before ended. Right from b skips the disabled c and wraps to
    // a, and Up from a wraps backwards past c to b.
    const struct {
        WORD key;
        const char* expected;
    } steps[] = {{VK_DOWN, "b"}, {VK_RIGHT, "a"}, {VK_UP, "b"}, {VK_LEFT, "a"}, {VK_LEFT, "b"}};
    for (const auto& step : steps) {
        TypeKey(step.key);
        EXPECT_EQ(target(), step.expected) << "key " << step.key;
    }
    EXPECT_EQ(WhichAreOn(), "") << "moving the target chooses nothing";
    EXPECT_EQ(fWindow.fLog.Take(), "");
}

TEST_F(GroupPane, FindsNoRadioWhileItsMessengerIsNotActivated) {
    EXPECT_EQ(fGroup.GetFirstRadio(), &Pane("test/a"));
    // The last radio is c, although d comes later in the layout, because d sits in the nested
    // pane.
    EXPECT_EQ(fGroup.GetLastRadio(), &Pane("test/c"));
    // A start that is no member counts as no start, and the search forward begins at the first
    // member.
    EXPECT_EQ(fGroup.GetNextRadio(&Pane("test/d"), TabDirection::Forward), &Pane("test/a")) << "no member";
    // Hiding the group is enough to make the searches answer null, in either direction.
    fGroup.Hide();
    EXPECT_EQ(fGroup.GetFirstRadio(), nullptr);
    EXPECT_EQ(fGroup.GetNextRadio(nullptr, TabDirection::Backward), nullptr);
}

using FrameInsert = PaneTest;

TEST_F(FrameInsert, WidensItsBandOfTheParentFrameAndKeepsAWiderOne) {
    FrameWindow window;
    window.Build(R"(
        CPane(placement: place_row, spacing: 10) {
            CFramePane(view_id: 'test/a', frame_style: kFrameActiveBorder, frame_size: 10, placement: place_column) {
                CFrameInsert(view_id: 'test/b', horizontal: align_fill, height: 20, placement: place_row) {
                    CStaticText(text: 'Title');
                }
                CPane(width: 80, height: 40);
            }
            CFramePane(view_id: 'test/c', frame_style: kFrameActiveBorder, frame_size: 10, frame_size_top: 30) {
                CFrameInsert(height: 20, width: 60);
            }
            CFramePane(view_id: 'test/d', frame_style: kFrameActiveBorder, frame_size: 4) {
                CFrameInsert(view_id: 'test/field', vertical: align_bottom, height: 12, width: 30);
                CFrameInsert(view_id: 'test/group', horizontal: align_right, height: 12, width: 9);
            }
        })");
    // The insert's height of 20 replaces the top band of 10, and the other sides keep theirs.
    EXPECT_EQ(window.Find<CFramePane>("test/a").GetFrameSize(), (Insets{10, 20, 10, 10}));
    // The layout names no side here, so it follows from the alignment: filling across without a
    // vertical alignment means the top. Below, align_bottom and align_right choose the other two.
    EXPECT_EQ(window.Find<CFrameInsert>("test/b").GetSide(), kInterior_FrameInsertTop);
    EXPECT_EQ(window.Find<CFramePane>("test/c").GetFrameSize(), (Insets{10, 30, 10, 10}));
    // An insert widens only its own side and only by the dimension across it: the bottom grows
    // from 4 to the height of 12, the right from 4 to the width of 9. The right insert's height of
    // 12 plays no part.
    EXPECT_EQ(window.Find<CFramePane>("test/d").GetFrameSize(), (Insets{4, 4, 9, 12}));
    EXPECT_EQ(window.Find<CFrameInsert>("test/field").GetSide(), kInterior_FrameInsertBottom);
    EXPECT_EQ(window.Find<CFrameInsert>("test/group").GetSide(), kInterior_FrameInsertRight);
}

TEST_F(FrameInsert, BreaksTheFrameLineAroundItsChildren) {
    FrameWindow window;
    window.Build(R"(
        CPane(margin: 10) {
            CFramePane(view_id: 'test/a', frame_style: kFrameSolidDark, frame_size_top: 9, frame_size_x: 1,
                       frame_size_bottom: 1, width: 120, height: 60) {
                CFrameInsert(view_id: 'test/b', frame_interior: kInterior_FrameInsertTop, placement: place_row,
                             margin_left: 20) {
                    CPane(view_id: 'test/c', width: 30, height: 5, vertical: align_center);
                }
            }
        })");
    const auto& frame = window.Find<CFramePane>("test/a");
    const auto& insert = window.Find<CFrameInsert>("test/b");
    const auto& child = window.Find<CPane>("test/c");
    const CFrameInsert::DrawRegions regions = insert.GetDrawRegions();
    const IntRect childFrame = child.GetFrame();
    // The child's frame grows by 2 on each side but is cut off at the insert's top and bottom. A
    // child of 5 centred in 9 pixels spans 2 to 7, and grows to exactly 0 to 9.
    EXPECT_EQ(regions.children.GetBounds(),
              (IntRect{childFrame.left - 2, std::max(0, childFrame.top - 2), childFrame.right + 2,
                       std::min(insert.GetBoundsHeight(), childFrame.bottom + 2)}));
    // The margin of 20 on the left keeps this corner well clear of the child.
    EXPECT_TRUE(regions.free.ContainsPoint({0, 0}));
    EXPECT_FALSE(regions.free.ContainsPoint(childFrame.GetTopLeft()));

    window.InvalidateAll();
    Settle();
    const std::unique_ptr shot = TakeScreenshot(window);
    shot->KeepForPeople("frame_insert");
    // The black line runs along the middle of the 9-pixel band: 4 pixels down.
    const IntPoint lineLeft = frame.GetFrame().GetTopLeft() + IntPoint{2, 4};
    // Adding the origins of frame and insert carries the child's position over to the window. The
    // point is 1 pixel left of the child, inside the gap of 2.
    const IntPoint lineUnderChild =
        frame.GetFrame().GetTopLeft() + insert.GetFrame().GetTopLeft() + IntPoint{childFrame.left - 1, 4};
    EXPECT_EQ(shot->At(lineLeft), 0x000000u);
    EXPECT_NE(shot->At(lineUnderChild), 0x000000u) << "the line stops 2 pixels before the child";
}

}  // namespace
}  // namespace Orvix
