/*
 * Drives a pop-up that lists the cases of a switch pane and checks that the two agree. The fixture
 * builds both from layout text; Shown() reads the outcome from the panes and Take() from the
 * window's log. A choice by keyboard must change the case and be logged, while a choice from code
 * must change it and leave the log empty.
 */
#include "panes/frames/switch_popup.h"

#include "panes/frames/switch_pane.h"
#include "tests/panes/frames/frame_window.h"

namespace Orvix {
namespace {

constexpr const char* kPopupLayout = R"(
    CPane(placement: place_column, margin: 10, spacing: 8, view_options: kView_Target) {
        CSwitchPopup(view_id: 'test/c', switch_id: 'test/switch', width: 120);
        CSwitchPane(view_id: 'test/switch', case_id: 'test/b', placement: place_offscreen) {
            CCasePane(view_id: 'test/a', title: 'First');
            CStaticText(text: 'No case');
            CCasePane(view_id: 'test/b', title: 'Second');
            CCasePane(view_id: 'test/d', title: 'Third');
        }
        CSwitchPopup(view_id: 'test/field', switch_id: 'test/a', width: 120);
        CSwitchPopup(view_id: 'test/group', width: 120);
    })";

class SwitchPopup : public PaneTest {
protected:
    std::string Shown() {
        const CObjID id = fSwitch.GetCurrentId();
        for (const char* name : {"test/a", "test/b", "test/d"}) {
            // Exactly the current case may be visible. With no current case, all three must be
            // hidden.
            if (fWindow.Find<CPane>(name).IsShown() != (RegisterObjectId(name) == id)) return "inconsistent";
        }
        return FrameWindow::NameOf(id);
    }
    std::string Take() {
        Settle();
        return fWindow.fLog.Take();
    }

    FrameWindow fWindow{kPopupLayout};
    CSwitchPopup& fPopup = fWindow.Find<CSwitchPopup>("test/c");
    CSwitchPane& fSwitch = fWindow.Find<CSwitchPane>("test/switch");
};

TEST_F(SwitchPopup, ListsTheCasesByTitleAndShowsTheCurrentOne) {
    ASSERT_EQ(fPopup.CountItems(), 3u);
    EXPECT_EQ(fPopup.GetItemText(1), CStr{"First"});
    EXPECT_EQ(fPopup.GetItemText(3), CStr{"Third"});
    EXPECT_EQ(fPopup.GetValue(), 2u);
    EXPECT_EQ(fPopup.GetNativeIndex(), 2u);
    EXPECT_EQ(fPopup.GetSwitchPane(), &fSwitch);
    EXPECT_EQ(fPopup.GetCurrentCaseId(), RegisterObjectId("test/b"));

    for (const char* other : {"test/field", "test/group"}) {
        SCOPED_TRACE(other);
        const auto& popup = fWindow.Find<CSwitchPopup>(other);
        EXPECT_EQ(popup.GetSwitchPane(), nullptr);
        EXPECT_EQ(popup.CountItems(), 0u);
        EXPECT_EQ(popup.GetValue(), 0u);
        EXPECT_EQ(popup.GetCurrentCase(), nullptr);
    }
}

TEST_F(SwitchPopup, AChoiceOfTheUserShowsItsCaseAndIsReported) {
    fPopup.TakeTarget(Force::Yes);
    WaitUntil([&] { return ::GetFocus() == fPopup.GetNativeControl(); });
    TypeKey(VK_DOWN);
    // The last three numbers are the item chosen and then, twice, the item left: going from 2 to 3
    // gives 3,2,2.
    EXPECT_EQ(Take(), "c:2:3,2,2");
    EXPECT_EQ(Shown(), "d");
    TypeKey(VK_UP);
    TypeKey(VK_UP);
    EXPECT_EQ(Take(), "c:2:2,3,3 c:2:1,2,2");
    EXPECT_EQ(Shown(), "a");
}

TEST_F(SwitchPopup, SelectsFromCodeWithoutAReportAndIgnoresTrackingAndTheSameChoice) {
    fPopup.SelectCaseById(RegisterObjectId("test/d"));
    EXPECT_EQ(fPopup.GetValue(), 3u);
    EXPECT_EQ(Shown(), "d");
    fPopup.SelectCaseAtIndex(1);
    EXPECT_EQ(fPopup.GetValue(), 1u);
    EXPECT_EQ(Shown(), "a");

    fPopup.SelectWithMessage(1, 1, 1, false, false);
    // The third argument asks for item 2, but the first flag marks the call as tracking, so case a
    // stays.
    fPopup.SelectWithMessage(1, 1, 2, true, false);
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(Take(), "");

    fSwitch.SelectCaseAtDisplayIndex(2);
    fPopup.SyncValue();
    EXPECT_EQ(fPopup.GetValue(), 2u);
}

}  // namespace
}  // namespace Orvix
