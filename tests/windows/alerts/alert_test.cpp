/*
 * Runs a modal question on real windows and checks that its owner is disabled while the question
 * is open and enabled again once a typed key has ended it.
 */
#include "windows/alerts/alert.h"

#include "core/messages/keyboard_message.h"
#include "tests/support/window_driver.h"

namespace Orvix {
namespace {

using Alert = WindowTest;

class Question : public CAlert {
public:
    explicit Question(CWindow& owner)
        : CAlert(&owner, kWin_CanMove | kWin_CanBullseye, {kMonitor_Main, {200, 80}, {-50, -33}}, {}) {}

    bool fAgreed = false;

protected:
    bool DoKeyboard(const CKeyboardMessage& message) override {
        // Other keys go on to the base class, which keeps its own handling of them.
        if (!message.IsCharacter('y')) return CAlert::DoKeyboard(message);
        fAgreed = true;
        SetStopRequest(true);
        return true;
    }
};

TEST_F(Alert, BlocksItsOwnerUntilItIsAnswered) {
    TestWindow owner;
    Question question{owner};
    // Set up before Execute, which does not return until the question is answered. The steps wait
    // for focus first, so that the key reaches the question.
    const UserScript user{AwaitDisplay(), [&] { return ::GetFocus() == question.GetWindowHandle(); },
                          [&] { EXPECT_FALSE(::IsWindowEnabled(owner.GetWindowHandle())); }, Type('Y')};
    question.Execute();

    EXPECT_TRUE(question.fAgreed);
    EXPECT_EQ(question.GetWindowHandle(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(owner.GetWindowHandle()));
}

}  // namespace
}  // namespace Orvix
