/*
 * Runs message alerts on the real desktop and checks the id that Run returns, the layout of the
 * buttons and what the check box and prompt field hand back. A UserScript is built before Run,
 * because its steps have to act while the alert is up. AwaitAlert comes first, the steps after it
 * look at the alert or send input, and the last one closes it. What the steps see goes into locals
 * of the test, captured by reference and compared once Run has returned.
 */
#include "controls/alerts/message_alert.h"
#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/fields/edit_string.h"
#include "core/ids/standard_ids.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/screen_capture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orvix {
namespace {

/// The alert's push buttons from left to right.
std::vector<CPushButton*> ButtonsOf(const CMessageAlert& alert) {
    std::vector<CPushButton*> buttons;
    for (CPane* child : alert.GetChildren()) {
        // Children of other classes, such as the check box, are passed over.
        if (auto* button = dynamic_cast<CPushButton*>(child)) buttons.push_back(button);
    }
    // The order of the children need not be the order on screen, so the left edges decide.
    std::ranges::sort(buttons, {}, [](const CPushButton* button) { return button->GetFrame().left; });
    return buttons;
}

std::string TitlesOf(const CMessageAlert& alert) {
    std::string titles;
    for (const CPushButton* button : ButtonsOf(alert)) {
        // The bar goes before each title but the first, which gives "Yes|No" for two buttons.
        titles += (titles.empty() ? "" : "|") + std::string{button->GetNativeText().GetBytes()};
    }
    return titles;
}

/// Waits until the alert shows, and then clicks one of its buttons through the system.
UserStep ClickButton(CMessageAlert& alert, CObjID id) {
    // The step is played after this function has returned, so the id is copied, while the alert is
    // held by reference and must outlive the script. The button is looked up only when the step is
    // played.
    return [&alert, id] {
        auto* const button = dynamic_cast<CPushButton*>(alert.FindChild(id));
        // A failed assertion leaves just this step, before the null pointer would be used.
        ASSERT_NE(button, nullptr);
        ::SendMessageW(button->GetNativeControl(), BM_CLICK, 0, 0);
    };
}

UserStep AwaitAlert(const CMessageAlert& alert) {
    // Being visible is not enough: keys go to the window in front, so input sent earlier could
    // land in another one.
    return [&alert] { return alert.IsVisible() && ::GetForegroundWindow() == alert.GetWindowHandle(); };
}

class MessageAlert : public ControlTest {
protected:
    // As a member of the fixture, the owner outlives the alert that a test makes on its stack.
    TestWindow fOwner;
};

TEST_F(MessageAlert, EverySetShowsItsButtonsInOrderAndAnswersEachOnesId) {
    const struct {
        // Raw numbers instead of enumerators pin the values themselves, so renumbering the
        // enumeration fails here.
        std::uint32_t set;
        const char* titles;
        // In the same order as the titles. The ids tell the role and not the wording: "Yes",
        // "Save" and "Retry" all answer kAlert_Ok.
        std::vector<CObjID> ids;
    } cases[] = {
        {0, "OK", {kAlert_Ok}},
        {1, "OK|Cancel", {kAlert_Ok, kAlert_Cancel}},
        {2, "Yes|No", {kAlert_Ok, kAlert_Other}},
        {3, "Yes|No|Cancel", {kAlert_Ok, kAlert_Other, kAlert_Cancel}},
        {4, "Retry|Cancel", {kAlert_Ok, kAlert_Cancel}},
        {5, "Retry|Ignore|Abort", {kAlert_Ok, kAlert_Other, kAlert_Cancel}},
        {6, "Save|Don\xE2\x80\x99t Save|Cancel", {kAlert_Ok, kAlert_Other, kAlert_Cancel}},
        {7, "Apply|Don\xE2\x80\x99t Apply", {kAlert_Ok, kAlert_Other}},
        {8, "Apply|Don\xE2\x80\x99t Apply|Cancel", {kAlert_Ok, kAlert_Other, kAlert_Cancel}},
        {9, "Yes|Yes to All|No|Cancel", {kAlert_Ok, kAlert_Other2, kAlert_Other, kAlert_Cancel}},
        {12, "OK", {kAlert_Ok}},
    };
    for (const auto& c : cases) {
        // A run ends with one answer, so each button gets an alert of its own; set 3 is run three
        // times.
        for (const CObjID id : c.ids) {
            SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(id.GetNumber()));
            CMessageAlert alert{&fOwner, static_cast<AlertButtons>(c.set), AlertIcon::None, {"Message"}};
            std::string titles;
            const UserScript user{AwaitAlert(alert), [&] { titles = TitlesOf(alert); }, ClickButton(alert, id)};
            EXPECT_EQ(alert.Run(), id);
            EXPECT_EQ(titles, c.titles);
        }
    }
}

TEST_F(MessageAlert, ReturnPressesTheDefaultAndEscapeTheCancelOrTheSecondButton) {
    const struct {
        const char* why;
        AlertButtons set;
        // Moving the default to kAlert_Other shows that Return follows the default button and not
        // simply the first one.
        CObjID defaultButton;
        WORD key;
        CObjID expected;
    } cases[] = {
        {"Return", AlertButtons::YesCancelNo, kAlert_Ok, VK_RETURN, kAlert_Ok},
        {"Return on another default", AlertButtons::YesCancelNo, kAlert_Other, VK_RETURN, kAlert_Other},
        {"Escape", AlertButtons::YesCancelNo, kAlert_Ok, VK_ESCAPE, kAlert_Cancel},
        {"Escape without a Cancel button", AlertButtons::YesNo, kAlert_Ok, VK_ESCAPE, kAlert_Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CMessageAlert alert{&fOwner, c.set, AlertIcon::None, {"Message"}, {.defaultButton = c.defaultButton}};
        const UserScript user{AwaitAlert(alert), Type(c.key)};
        EXPECT_EQ(alert.Run(), c.expected);
    }
}

TEST_F(MessageAlert, AClickOnAButtonAnswersIt) {
    CMessageAlert alert{&fOwner, AlertButtons::OkCancel, AlertIcon::None, {"Message"}};
    // The place of the button is known only once the alert is up, so one step measures it and the
    // next moves the cursor there.
    IntPoint cancel;
    // Unlike ClickButton, which sends a message straight to the control, this goes through the
    // cursor and the mouse button, so the button must really lie where its frame says.
    const UserScript user{AwaitAlert(alert), [&] { cancel = CenterOf(*alert.FindChild(kAlert_Cancel)); },
                          [&] { ::SetCursorPos(cancel.x, cancel.y); }, Press(), Release()};
    EXPECT_EQ(alert.Run(), kAlert_Cancel);
}

TEST_F(MessageAlert, TheCheckBoxStartsAsGivenAndReturnsTheUsersChoice) {
    CMessageAlert alert{&fOwner,
                        AlertButtons::YesCancelNo,
                        AlertIcon::Warning,
                        {"Replace the response curve?", "The curve that the merge fitted is lost."},
                        {.defaultButton = kAlert_Ok, .withCheckBox = true}};
    // Works both ways: Run shows the box in this state and writes the user's choice back into it.
    bool state = true;
    // Starts as the opposite of what is expected, so a step that was never played cannot pass.
    bool shownOn = false;
    const UserScript user{
        AwaitAlert(alert), [&] { CaptureScreen(alert.GetClientFrame())->KeepForPeople("alert"); },
        [&] { shownOn = dynamic_cast<CCheckButton&>(*alert.FindChild(kAlert_DoNotShowAgain)).IsOn(); },
        [&] {
            // The box starts on, so one click clears it. This has to happen before the step that
            // closes the alert.
            auto& box = dynamic_cast<CCheckButton&>(*alert.FindChild(kAlert_DoNotShowAgain));
            ::SendMessageW(box.GetNativeControl(), BM_CLICK, 0, 0);
        },
        ClickButton(alert, kAlert_Ok)};
    EXPECT_EQ(alert.Run(&state), kAlert_Ok);
    EXPECT_TRUE(shownOn);
    EXPECT_FALSE(state) << "the user cleared it";
    // The alert's own state must agree with the one written through the pointer.
    EXPECT_FALSE(alert.GetCheckBoxState());
}

TEST_F(MessageAlert, ThePromptFieldStartsWithThePromptAndKeepsWhatWasTyped) {
    CMessageAlert alert{&fOwner, AlertButtons::OkCancel, AlertIcon::None, {"Name?"}, {.withPromptField = true}};
    alert.SetPromptText("old");
    CStr shown;
    const UserScript user{AwaitAlert(alert),
                          [&] {
                              auto& field = dynamic_cast<CEditString&>(*alert.FindChild(kAlert_Prompt));
                              shown = field.GetText();
                              // Selecting everything makes the typed text replace "old" instead of
                              // being added to it.
                              field.SelectAll();
                              // The typing of the next step reaches the field only while the field
                              // is the target.
                              return field.IsTarget();
                          },
                          TypeText(L"new"), ClickButton(alert, kAlert_Ok)};
    EXPECT_EQ(alert.Run(), kAlert_Ok);
    EXPECT_EQ(shown, CStr{"old"});
    EXPECT_EQ(alert.GetPromptText(), CStr{"new"});
}

TEST_F(MessageAlert, ButtonsAreAtLeast80WideAndTooManyGrowTheWindowToBothSides) {
    CMessageAlert alert{&fOwner, AlertButtons::YesCancelYesToAllNo, AlertIcon::None, {"Message"}};
    // The planned width is 386, and the sums below build on it.
    ASSERT_EQ(alert.GetPlannedSize().x, 306 + 20 + 60);
    std::vector<IntRect> frames;
    IntRect client;
    IntRect workArea;
    const UserScript user{AwaitAlert(alert),
                          [&] {
                              for (const CPushButton* button : ButtonsOf(alert))
                                  frames.push_back(button->GetFrame());
                              client = alert.GetClientFrame();
                              workArea = alert.GetScreenWorkArea();
                          },
                          Type(VK_ESCAPE)};
    alert.Run();

    ASSERT_EQ(frames.size(), 4u);
    // Starting at -16 takes back the gap that the loop adds after the last button. Four buttons of
    // 80 give 4 * 96 - 16 = 368.
    std::int32_t total = -16;
    for (const IntRect& frame : frames) {
        EXPECT_GE(frame.GetWidth(), 80);
        total += frame.GetWidth() + 16;
    }
    // Margins of 13 on both sides leave 360 of the 386. Four buttons take at least 368, so they
    // cannot fit at any text width.
    ASSERT_GT(total, 386 - 26) << "the buttons need more room than planned";
    // Each side takes half of what is missing, rounded up. A total of 368 lacks 8 and grows by 4 a
    // side to 394; 369 lacks 9 and grows by 5 a side to 396.
    const std::int32_t growth = (total - (386 - 26) + 1) / 2;
    EXPECT_EQ(client.GetWidth(), 386 + 2 * growth);
    EXPECT_EQ(frames.back().right, client.GetWidth() - 13);
    // Growth is at least 4 a side, so a window that grew only to the right would be off by 4 or
    // more and miss the tolerance of 2.
    const std::int32_t clientMiddle = (client.left + client.right) / 2;
    // NOLINTNEXTLINE(bugprone-integer-division): a whole pixel, as the client's middle is.
    EXPECT_NEAR(clientMiddle, (workArea.left + workArea.right) / 2, 2) << "it grew as much to the left";
}

TEST_F(MessageAlert, OneShortButtonIsCentred) {
    CMessageAlert alert{&fOwner, AlertButtons::Ok, AlertIcon::None, {"Message"}};
    IntRect frame;
    IntRect client;
    const UserScript user{AwaitAlert(alert),
                          [&] {
                              frame = alert.FindChild(kAlert_Ok)->GetFrame();
                              client = alert.GetClientFrame();
                          },
                          Type(VK_RETURN)};
    alert.Run();
    EXPECT_EQ(frame.GetWidth(), 80);
    EXPECT_EQ(client.GetWidth(), 306);
    // Of the 280 between the margins the button leaves 200, and half of that puts its left edge at
    // 13 + 100 = 113.
    EXPECT_EQ(frame.left, 13 + (306 - 26 - 80) / 2);
}

TEST_F(MessageAlert, AnIconKeepsTheTextAtLeast64High) {
    const struct {
        AlertIcon icon;
        // An icon adds 75: the width goes from 306 to 381, and the left edge of the text from 13
        // to 88.
        std::int32_t plannedWidth;
        bool heightKept;
    } cases[] = {{AlertIcon::Warning, 381, true}, {AlertIcon::None, 306, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        CMessageAlert alert{&fOwner, AlertButtons::Ok, c.icon, {"Short"}};
        EXPECT_EQ(alert.GetPlannedSize(), (IntPoint{c.plannedWidth, 118}));
        IntPoint size;
        IntRect message;
        const UserScript user{AwaitAlert(alert),
                              [&] {
                                  size = alert.GetClientSize();
                                  // Counts on the message text being the first child of the alert.
                                  message = alert.GetChild(0).GetFrame();
                              },
                              Type(VK_RETURN)};
        alert.Run();
        // Both alerts are planned 118 high. Without an icon the height must differ from that, and
        // with the check below this means that the window shrank.
        EXPECT_EQ(size.y == 118, c.heightKept);
        EXPECT_LT(size.y, 119) << "a short message never grows it";
        EXPECT_EQ(message.left, c.icon == AlertIcon::None ? 13 : 88);
    }
}

}  // namespace
}  // namespace Orvix
