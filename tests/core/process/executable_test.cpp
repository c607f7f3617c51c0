#include "core/process/executable.h"

#include "core/errors/exception.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/process/process.h"
#include "tests/support/event_log.h"
#include "tests/support/function_task.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr ExecutableOptions kOwned = kExecutable_StartsWithParent | kExecutable_DeletedWhenStopped;

struct Runner : CExecutable {
    Runner(EventLog& log, std::string name, CExecutable* parent, ExecutableOptions options = {})
        : CExecutable(parent, options), fLog(log), fName(std::move(name)) {}
    ~Runner() override {
        Stop();
        fLog.Add("~" + fName);
    }

    void Note(const char* what, std::function<void()> action = nullptr) {
        fLog.Add(fName + "." + what);
        if (action) action();
    }
    void OnStart() override { Note("start", fOnStart); }
    void OnStop() override { Note("stop", fOnStop); }
    void AfterRun() override { Note("ran"); }
    void OnIdle() override { Note("suspend"); }
    void OnChange() override { Note("resume"); }
    void OnChildStopped(CExecutable&) override { Note("childStopped"); }
    bool CanStop() override { return fCanStop(); }

    EventLog& fLog;
    std::string fName;
    std::function<void()> fOnStart;
    std::function<void()> fOnStop;
    std::function<bool()> fCanStop = [] { return true; };
};

struct Executable : testing::Test {
    EventLog log;
    CProcess process;
    Runner root{log, "root", &process};
};

TEST_F(Executable, StartsParentsFirstAndStopsTheNewestChildFirst) {
    Runner first{log, "first", &root, kExecutable_StartsWithParent};
    Runner manual{log, "manual", &root};
    new Runner{log, "owned", &root, kOwned};

    root.Start();
    EXPECT_EQ(log.Take(), "root.start first.start owned.start");
    root.SetStopRequest(true);
    root.Start();
    EXPECT_FALSE(root.IsStopPending());

    root.Stop();
    EXPECT_EQ(log.Take(), "owned.stop root.childStopped ~owned first.stop root.childStopped root.stop");
}

TEST_F(Executable, AStartThatFailsOrGivesUpStartsNoChild) {
    Runner child{log, "child", &root, kExecutable_StartsWithParent};
    root.fOnStart = [] { throw CError{}; };
    EXPECT_THROW(root.Execute(), CError);
    EXPECT_TRUE(root.IsStopped());

    root.fOnStart = [&] { root.SetStopRequest(true); };
    root.Start();
    EXPECT_EQ(log.Take(), "root.start root.start");
}

TEST_F(Executable, AStopThatAChildBrokeCanBeRepeated) {
    Runner child{log, "child", &root, kExecutable_StartsWithParent};
    child.fOnStop = [] { throw CError{}; };
    root.Start();
    EXPECT_THROW(root.Stop(), CError);
    root.Stop();
    EXPECT_EQ(log.Take(), "root.start child.start child.stop root.stop");
}

TEST_F(Executable, AStoppingChildMayDeleteItselfAndItsSibling) {
    const std::function<void()> waysToStop[] = {
        [&] { root.Stop(); },
        [&] {
            bool pending = true;
            EXPECT_FALSE(root.GoOn(pending));
        },
    };
    for (const auto& stop : waysToStop) {
        new Runner{log, "a", &root, kOwned};
        auto* const b = new Runner{log, "b", &root, kOwned};
        auto* const c = new Runner{log, "c", &root, kOwned};
        c->fOnStop = [b, c] {
            delete b;
            delete c;
        };
        root.Start();
        log.Take();

        stop();
        EXPECT_EQ(log.Take(), "c.stop b.stop ~b ~c a.stop root.childStopped ~a root.stop");
    }
}

TEST_F(Executable, AChildOutlivesItsParentAsAnOrphan) {
    auto parent = std::make_unique<Runner>(log, "parent", &root);
    CExecutable child{parent.get(), CObjID{7}, {}};
    EXPECT_EQ(process.FindById(CObjID{7}), &child);
    parent->SetId(CObjID{7});
    EXPECT_EQ(process.FindById(CObjID{7}), parent.get());

    parent.reset();
    EXPECT_EQ(child.GetSupervisor(), nullptr);
    EXPECT_EQ(process.FindById(CObjID{7}), nullptr);
    child.RequestStop(true);
}

TEST_F(Executable, ARefusalWithdrawsTheRequestUpAndDownTheTree) {
    Runner child{log, "child", &root, kExecutable_StartsWithParent};
    child.fCanStop = [] { return false; };
    root.Start();

    for (Runner* stepped : {&child, &root}) {
        child.RequestStop(true);
        EXPECT_TRUE(root.IsStopPending());
        bool pending = true;
        EXPECT_TRUE(stepped->GoOn(pending));
        EXPECT_FALSE(pending || root.IsStopPending() || child.IsStopPending());
    }
}

TEST_F(Executable, QuitEndsEveryNestedRunAndAFailingHandlerEndsNone) {
    const MessageBoxWatcher watcher;
    Runner dialog{log, "dialog", &root};
    PostTask([&] {
        PostTask([] { throw CError{"Oops"}; });
        PostTask([&] { EXPECT_EQ(CurrentExecutable(), &dialog); });
        CMessageEvent::Post(CCommandMessage{kCommand_Quit}, &dialog);
        dialog.Execute();
        EXPECT_EQ(CurrentExecutable(), &root);
    });

    root.Execute();
    EXPECT_EQ(log.Take(), "root.start dialog.start dialog.stop dialog.ran root.stop root.ran");
    EXPECT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"Oops"});
    EXPECT_EQ(CurrentExecutable(), nullptr);
}

TEST_F(Executable, AQuitFromTheQueueEndsEachNestedRunAndIsLeftForTheLoopOutside) {
    Runner dialog{log, "dialog", &root};
    Runner alert{log, "alert", &dialog};
    dialog.fCanStop = alert.fCanStop = [] { return false; };
    PostTask([&] {
        PostTask([] { ::PostQuitMessage(7); });
        alert.Execute();
        log.Add("answered");
    });

    dialog.Execute();
    EXPECT_EQ(log.Take(), "dialog.start alert.start alert.stop alert.ran answered dialog.stop dialog.ran");
    MSG message{};
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u) << "with its exit code";
}

TEST_F(Executable, AnExceptionThatEndsARunLeavesItStopped) {
    root.fCanStop = []() -> bool { throw CError{}; };
    PostTask([&] { root.SetStopRequest(true); });
    EXPECT_THROW(root.Execute(), CError);
    EXPECT_EQ(log.Take(), "root.start root.stop");
    EXPECT_EQ(CurrentExecutable(), nullptr);
}

TEST_F(Executable, MayBeDeletedInsideItsOwnRun) {
    auto* const dialog = new Runner{log, "dialog", &root};
    PostTask([&] {
        delete dialog;
        EXPECT_EQ(CurrentExecutable(), nullptr);
    });
    dialog->Execute();
    EXPECT_EQ(log.Take(), "dialog.start dialog.stop ~dialog");
}

TEST_F(Executable, HearsOnceOfEachChangeInTheApplicationsActivation) {
    Runner child{log, "child", &root};
    process.BroadcastChange();
    process.IdleAll();
    process.IdleAll();
    EXPECT_FALSE(process.IsAppActive());
    process.BroadcastChange();
    EXPECT_EQ(log.Take(), "child.suspend root.suspend root.resume child.resume");
}

}  // namespace
}  // namespace Orvix
