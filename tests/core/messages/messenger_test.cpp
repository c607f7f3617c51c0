#include "core/messages/messenger.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/messages/value_message.h"
#include "core/process/process.h"
#include "tests/support/event_log.h"
#include "tests/support/plain_window.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

struct OtherMessage : CMessage {
    using CMessage::CMessage;
    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<OtherMessage>(*this); }
};

struct Node : CMessenger {
    Node(EventLog& log, std::string name, CMessenger* supervisor) : fLog(log), fName(std::move(name)) {
        SetSupervisor(supervisor);
        Activate(true);
        SwitchOn(true);
    }

    bool Offer(const char* kind) {
        fLog.Add(fName + "." + kind);
        const bool takes = fTakes;
        if (const auto action = fOnMessage) action();
        return takes;
    }
    bool DoCommand(const CCommandMessage&) override { return Offer("command"); }
    bool DoValue(const CValueMessage&) override { return Offer("value"); }
    bool DoKeyboard(const CKeyboardMessage&) override { return Offer("key"); }
    bool DoMenu(const CMenuMessage&) override { return Offer("menu"); }
    bool DoOther(const CMessage&) override { return Offer("other"); }

    HWND PassUpRequest() const override { return fWindow ? fWindow : CMessenger::PassUpRequest(); }
    bool AgreeToLoseTarget(Force) override { return !fClings; }
    void OnTargetGained() override { fLog.Add(fName + "+path"); }
    void OnTargetLost() override { fLog.Add(fName + "-path"); }
    void OnFocusGained() override { fLog.Add(fName + "+focus"); }
    void OnFocusLost() override {
        fLog.Add(fName + "-focus");
        if (const auto action = fOnFocusLost) action();
    }
    void OnTookTarget() override { fLog.Add(fName + ".took"); }
    void OnDisengaged() override { fLog.Add(fName + ".disengaged"); }

    EventLog& fLog;
    std::string fName;
    bool fTakes = false;
    bool fClings = false;
    HWND fWindow = nullptr;
    std::function<void()> fOnMessage;
    std::function<void()> fOnFocusLost;
};

/// A window with a field in a pane, and a button beside the pane.
struct Messenger : testing::Test {
    EventLog log;
    CProcess process;
    Node window{log, "window", &process};
    std::unique_ptr<Node> pane = std::make_unique<Node>(log, "pane", &window);
    std::unique_ptr<Node> field = std::make_unique<Node>(log, "field", pane.get());
    std::unique_ptr<Node> button = std::make_unique<Node>(log, "button", &window);

    void FocusField() {
        ASSERT_TRUE(field->BecomeTarget(Force::No));
        log.Take();
    }
};

TEST_F(Messenger, EachKindOfMessageClimbsUntilSomeoneTakesIt) {
    const CObjID id{1};
    const CCommandMessage command{id};
    const CValMsg<CNumber> value{nullptr, id, ChangeKind::Changed, {2, 1, 1}};
    const CKeyboardMessage key{kMessage_KeyChar, {'A', U'a'}};
    const CMenuMessage menu{id, nullptr, nullptr, 0, MenuUpdateCause::Display};
    const OtherMessage other{id};
    const std::pair<std::string, const CMessage*> cases[] = {
        {"command", &command}, {"value", &value}, {"key", &key}, {"menu", &menu}, {"other", &other}};

    for (const auto& [kind, message] : cases) {
        pane->fTakes = true;
        EXPECT_TRUE(field->ReceiveMessage(*message));
        EXPECT_EQ(log.Take(), "field." + kind + " pane." + kind);

        pane->fTakes = false;
        EXPECT_FALSE(field->PassUpMessage(*message));
        EXPECT_EQ(log.Take(), "pane." + kind + " window." + kind);
    }
}

TEST_F(Messenger, AHandlerMayDeleteItselfAndTheSender) {
    const CCommandMessage command{field.get(), CObjID{1}};
    pane->fOnMessage = [&] {
        field.reset();
        pane.reset();
    };
    EXPECT_FALSE(field->PassUpCommand(command));
    EXPECT_EQ(log.Take(), "pane.command window.command");
    EXPECT_EQ(command.GetSource(), nullptr);
}

TEST_F(Messenger, AHandlerMayDeleteItsSupervisor) {
    field->fOnMessage = [&] { pane.reset(); };
    EXPECT_FALSE(field->HandleCommandMessage(CCommandMessage{CObjID{1}}));
    EXPECT_EQ(log.Take(), "field.command");
}

TEST_F(Messenger, TheOldPathResignsBeforeTheNewOneIsBuilt) {
    EXPECT_TRUE(process.IsTarget());
    EXPECT_TRUE(field->BecomeTarget(Force::No));
    EXPECT_EQ(log.Take(), "window+path pane+path field+path field+focus");

    EXPECT_TRUE(button->TakeTarget(Force::No));
    EXPECT_EQ(log.Take(), "field-focus field-path pane-path button+path button+focus button.took");
    EXPECT_EQ(CurrentTarget(), button.get());
    EXPECT_TRUE(window.IsOnTargetPath());
    EXPECT_FALSE(window.IsTarget());

    EXPECT_TRUE(button->BecomeTarget(Force::No));
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Messenger, ARefusalKeepsTheTargetUnlessForced) {
    FocusField();
    field->fClings = true;
    EXPECT_FALSE(QueryCurrentTarget(Force::No));
    EXPECT_FALSE(button->TakeTarget(Force::No));
    EXPECT_FALSE(field->GiveUpTarget(Force::No));
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(CurrentTarget(), field.get());

    EXPECT_TRUE(button->BecomeTarget(Force::Yes));
    EXPECT_EQ(CurrentTarget(), button.get());
}

TEST_F(Messenger, OneThatIsSwitchedOffSendsTheTargetBackToWhereItWas) {
    pane->SwitchOn(false);
    EXPECT_FALSE(pane->BecomeTarget(Force::No));

    FocusField();
    ASSERT_TRUE(button->BecomeTarget(Force::No));
    EXPECT_TRUE(pane->BecomeTarget(Force::No));
    EXPECT_EQ(CurrentTarget(), field.get());
}

TEST_F(Messenger, DisengagingHandsTheTargetToTheNearestEngagedSupervisor) {
    FocusField();
    pane->SwitchOn(false);
    EXPECT_EQ(log.Take(), "pane.disengaged");

    field->fClings = true;
    field->SwitchOn(false);
    EXPECT_EQ(log.Take(), "field-focus field-path pane-path window+focus field.disengaged");

    ASSERT_TRUE(button->BecomeTarget(Force::No));
    window.Activate(false);
    EXPECT_TRUE(process.IsTarget());
    EXPECT_FALSE(button->BecomeTarget(Force::Yes));
}

TEST_F(Messenger, DestroyingTheTargetLeavesTheKeysToTheProcess) {
    FocusField();
    field.reset();
    EXPECT_EQ(CurrentTarget(), &process);
    EXPECT_EQ(window.GetTargetLeaf(), pane.get());
    EXPECT_TRUE(button->BecomeTarget(Force::No));
}

TEST_F(Messenger, LosingTheTargetMayDeleteBothSidesOfTheMove) {
    FocusField();
    field->fOnFocusLost = [&] {
        field.reset();
        pane.reset();
        button.reset();
    };
    EXPECT_FALSE(button->TakeTarget(Force::No));
    EXPECT_TRUE(window.BecomeTarget(Force::No));
}

TEST_F(Messenger, TheTargetMovesBetweenChainsThatShareNoSupervisor) {
    Node stranger{log, "stranger", nullptr};
    FocusField();
    EXPECT_TRUE(stranger.BecomeTarget(Force::No));
    EXPECT_EQ(log.Take(), "stranger+path field-focus field-path stranger+focus");
    EXPECT_TRUE(field->BecomeTarget(Force::No));
    EXPECT_EQ(CurrentTarget(), field.get());
}

TEST_F(Messenger, TheTargetsWindowGetsTheNativeFocus) {
    const PlainWindow first;
    const PlainWindow second;
    window.fWindow = first.Get();
    button->fWindow = second.Get();

    FocusField();
    EXPECT_EQ(::GetFocus(), first.Get());
    button->BecomeTarget(Force::No);
    EXPECT_EQ(::GetFocus(), second.Get());
}

}  // namespace
}  // namespace Orvix
