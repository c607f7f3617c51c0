/*
 * Checks a pane that shows at most one of its cases and leaves its other children alone. The tests
 * share one window whose layout starts on the second case, then select by id or by index and read
 * back what is shown, which id is current and where the keyboard target is. Case indexes start at
 * 1, and 0 stands for no case throughout.
 */
#include "panes/frames/switch_pane.h"

#include "panes/frames/case_pane.h"
#include "tests/panes/frames/frame_window.h"

namespace Orvix {
namespace {

/// Two cases, each with a field, and a label between them that is no case.
constexpr const char* kSwitchLayout = R"(
    CPane(margin: 10, view_options: kView_Target) {
        CSwitchPane(view_id: 'test/switch', case_id: 'test/b', placement: place_offscreen) {
            CCasePane(view_id: 'test/a', title: 'First') {
                CEditString(view_id: 'test/c', text_characters: 6);
            }
            CStaticText(view_id: 'test/field', text: 'Always');
            CCasePane(view_id: 'test/b', title: 'Second') {
                CEditString(view_id: 'test/d', text_characters: 6, vertical: align_bottom);
            }
        }
    })";

class SwitchPane : public PaneTest {
protected:
    CPane& Pane(const char* id) { return fWindow.Find<CPane>(id); }
    // Lists the shown children in layout order. The label is no case and stays shown, so "field"
    // alone means that no case is selected.
    std::string Shown() {
        std::string shown;
        for (const char* id : {"test/a", "test/field", "test/b"}) {
            if (Pane(id).IsShown()) shown += (shown.empty() ? "" : " ") + FrameWindow::NameOf(RegisterObjectId(id));
        }
        return shown;
    }

    // Built before fSwitch, which is looked up in it.
    FrameWindow fWindow{kSwitchLayout};
    CSwitchPane& fSwitch = fWindow.Find<CSwitchPane>("test/switch");
};

TEST_F(SwitchPane, ShowsTheCaseThatTheLayoutNamesAndCountsOnlyCases) {
    EXPECT_EQ(Shown(), "field b");
    EXPECT_EQ(fSwitch.GetCurrentId(), RegisterObjectId("test/b"));
    EXPECT_EQ(fSwitch.GetCurrentCase(), &Pane("test/b"));
    // The label between the cases takes no index, so the second case is 2 and not 3.
    EXPECT_EQ(fSwitch.GetCurrentIndex(), 2u);
    EXPECT_EQ(fSwitch.CountCases(), 2u);
    EXPECT_EQ(fSwitch.CaseAt(0), nullptr);
    EXPECT_EQ(fSwitch.CaseAt(1), &Pane("test/a"));
    EXPECT_EQ(fSwitch.CaseAtDisplayIndex(2), &Pane("test/b"));
    EXPECT_EQ(fSwitch.CaseAt(3), nullptr);
    EXPECT_EQ(fSwitch.GetCaseIdAt(1), RegisterObjectId("test/a"));
    EXPECT_EQ(fSwitch.GetCaseIdAt(3), CObjID{});
    EXPECT_EQ(fSwitch.IndexOfCaseId(RegisterObjectId("test/field")), 0u) << "no case";
    EXPECT_EQ(fSwitch.IndexOfCaseId({}), 0u);
    EXPECT_EQ(fSwitch.FindCase({}), nullptr);
    EXPECT_EQ(fWindow.Find<CCasePane>("test/a").GetTitle(), CStr{"First"});
}

TEST_F(SwitchPane, ACaseIdThatNamesNoCaseShowsNone) {
    FrameWindow window;
    window.Build(R"(
        CSwitchPane(view_id: 'test/switch', case_id: 'test/field') {
            CCasePane(view_id: 'test/a');
            CCasePane(view_id: 'test/b');
        })");
    EXPECT_FALSE(window.Find<CPane>("test/a").IsShown());
    EXPECT_FALSE(window.Find<CPane>("test/b").IsShown());
    // The id belongs to a child that is no case. The switch then reports no id, rather than the
    // one it was given or that of its first case.
    EXPECT_EQ(window.Find<CSwitchPane>("test/switch").GetCurrentId(), CObjID{});
}

TEST_F(SwitchPane, ShowsOneCaseAtATimeAndTheKeyboardFollows) {
    // The target must really be in the case about to be hidden, or the check that it lets go would
    // pass for nothing.
    ASSERT_TRUE(Pane("test/d").TakeTarget(Force::No));
    fSwitch.SelectCaseById(RegisterObjectId("test/a"));
    EXPECT_EQ(Shown(), "a field");
    EXPECT_FALSE(Pane("test/d").IsTarget()) << "the hidden case's field lets go";
    TypeKey(VK_TAB);
    EXPECT_TRUE(Pane("test/c").IsTarget()) << "Tab reaches only the shown case";

    fSwitch.SelectCaseAtDisplayIndex(2);
    EXPECT_EQ(Shown(), "field b");
    EXPECT_EQ(fSwitch.GetCurrentId(), RegisterObjectId("test/b"));
    EXPECT_FALSE(Pane("test/c").IsTarget());

    // Selecting the case that is already shown must not hide it.
    fSwitch.SelectCaseById(fSwitch.GetCurrentId());
    EXPECT_EQ(Shown(), "field b") << "the current id passed back";

    // These lie just outside the valid 1 and 2. Both clear the selection instead of moving to the
    // nearest case.
    for (const std::size_t none : {0u, 3u}) {
        fSwitch.SelectCaseAtDisplayIndex(none);
        EXPECT_EQ(Shown(), "field");
        EXPECT_EQ(fSwitch.GetCurrentId(), CObjID{});
    }
    fSwitch.SelectCaseById(RegisterObjectId("test/field"));
    EXPECT_EQ(Shown(), "field") << "an id that no case has";
    // The log has not been taken before in this test, so this covers all the selections above.
    EXPECT_EQ(fWindow.fLog.Take(), "") << "selecting reports nothing";
}

}  // namespace
}  // namespace Orvix
