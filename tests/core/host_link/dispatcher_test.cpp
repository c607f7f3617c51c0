/*
 * Drives the dispatcher the way a host does, one selector call after another, and compares the log
 * of what happened. The fixture is at once the plugin module and the script, while the filter it
 * creates writes each event into the shared log and then runs the scripted handler. A run starts
 * the layers, makes one filter and ends with both gone, whether by Finish or by a failure. The
 * second fixture also acts as the virtual heap, to see how the host's memory is shared out and
 * when the heap is installed and removed.
 */
#include "core/host_link/dispatcher.h"

#include "core/errors/host_error.h"
#include "core/host_interface/memory_suites.h"
#include "core/host_link/lumetra_filter.h"
#include "core/memory/virtual_heap_link.h"
#include "core/services/service.h"
#include "tests/support/fake_host.h"
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Orvix {
namespace {

using namespace Lumetra;
using MemoryShares = CLumetraPlugin::MemoryShares;

constexpr std::uint32_t kKB = 1024;
constexpr std::uint32_t kMB = 1024 * kKB;

/// What the test's filter is to do, and what has happened.
struct Script {
    std::string log;
    std::function<bool()> handler = [] { return true; };
    // Runs inside the filter's constructor, so a test can make the construction fail.
    std::function<void()> onCreate = [] {};
    // Left empty, the filter uses the split of its base class.
    std::function<std::optional<MemoryShares>()> split;
};

// Turns its calls into log entries. It refers to the script without owning it, so the script must
// outlive the filter.
class ScriptedFilter : public CLumetraFilter {
public:
    explicit ScriptedFilter(Script& script) : fScript(script) {
        // Comes before the log entry, so a construction that throws leaves no "new " behind.
        fScript.onCreate();
        fScript.log += "new ";
    }
    ~ScriptedFilter() override { fScript.log += "delete "; }

private:
    bool Handle(const char* name) {
        // Logged before the handler runs, so the entry is there even when the handler throws.
        fScript.log += name;
        return fScript.handler();
    }
    void ShowAbout() override { Handle("about "); }
    bool DoParameters() override { return Handle("parameters "); }
    bool DoPrepare() override { return Handle("prepare "); }
    bool DoStart() override { return Handle("start "); }
    bool DoContinue() override { return Handle("continue "); }
    void DoFinish() override { Handle("finish "); }
    std::optional<MemoryShares> SplitHostMemory(std::uint32_t budget) const override {
        return fScript.split ? fScript.split() : CLumetraFilter::SplitHostMemory(budget);
    }

    Script& fScript;
};

// Inherits the script, so a test sets the handler and reads the log as its own members.
class Dispatcher : public testing::Test, protected IPluginModule, protected Script {
protected:
    Result Call(Selector selector) {
        // About comes without a parameter block, so the dispatcher must not read one for it.
        return HostSelectorDispatch(*this, selector, selector == Selector::About ? nullptr : &host.block);
    }
    // Empties the log as well, so the next check sees only what came after.
    std::string TakeLog() { return std::exchange(log, {}); }

    void StartLayers() override { log += "up "; }
    void StopLayers() noexcept override { log += "down "; }
    std::unique_ptr<CLumetraFilter> CreatePluginInstance() override {
        return std::make_unique<ScriptedFilter>(static_cast<Script&>(*this));
    }
    // Ends a run that a test left open while the fixture, which the filter refers to, is still
    // whole.
    void TearDown() override { Call(Selector::Finish); }

    FakeHost host;
    MessageBoxWatcher alerts;
};

TEST_F(Dispatcher, KeepsOneObjectForARunAndIgnoresAboutMeanwhile) {
    using enum Selector;
    for (const Selector selector : {Parameters, Prepare, About, Start, Continue, Continue, Finish, About}) {
        EXPECT_EQ(Call(selector), 0);
    }
    // The About in the middle of the run leaves no trace. The one after Finish gets layers and a
    // filter of its own, which are gone when it returns.
    EXPECT_EQ(TakeLog(),
              "up new parameters prepare start continue continue finish delete down up new about delete down ");
    EXPECT_EQ(CurrentFilter(), nullptr);
}

TEST_F(Dispatcher, BeginsNoRunForOtherSelectors) {
    for (const Selector selector :
         {Selector{6}, Selector{0x7FFF}, Selector{-1}, Selector::Continue, Selector::Finish}) {
        EXPECT_EQ(Call(selector), 0);
    }
    // Five calls bring neither "up " nor "new ": no filter is made for them.
    EXPECT_EQ(TakeLog(), "down ");
}

TEST_F(Dispatcher, TurnsEveryFailureIntoAResultAndEndsTheRun) {
    const std::wstring generic = L"The operation could not be completed.";
    // A handler may return false or throw anything; no exception may reach the host. A false
    // answer becomes 1, a host error keeps its number. 0x10000 has zeros in its low 16 bits and
    // would read as success, so it becomes 1 as well. Framework errors show their own message,
    // while other exceptions show a general one.
    const struct {
        const char* why;
        std::function<bool()> handler;
        Result result;
        std::vector<std::wstring> alerts;
    } cases[] = {
        {"false", [] { return false; }, 1, {}},
        {"host error", []() -> bool { throw CLumetraError{kResult_UserCanceled}; }, -128, {}},
        {"plain int", []() -> bool { throw -50; }, -50, {}},
        // NOLINTNEXTLINE(misc-throw-by-value-catch-by-reference): the guard takes a named result thrown as it is.
        {"plain result", []() -> bool { throw kResult_DiskFull; }, -34, {}},
        {"an int whose low half reads as success", []() -> bool { throw 0x10000; }, 1, {}},
        {"framework error", []() -> bool { throw CError{"Broken"}; }, 1, {L"Broken"}},
        {"standard exception", []() -> bool { throw std::runtime_error{"internal"}; }, 1, {generic}},
        {"anything else", []() -> bool { throw 1.5; }, 1, {generic}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new watcher for each case, so boxes from earlier cases are not counted.
        const MessageBoxWatcher watcher;
        handler = c.handler;
        EXPECT_EQ(Call(Selector::Prepare), c.result);
        // The failure ends the run at once, without a Finish.
        EXPECT_EQ(TakeLog(), "up new prepare delete down ");
        EXPECT_EQ(watcher.GetTexts(), c.alerts);
    }
}

TEST_F(Dispatcher, KeepsTheObjectAfterAFailedContinue) {
    Call(Selector::Start);
    handler = [] { return false; };
    EXPECT_EQ(Call(Selector::Continue), 1);
    // There is no "delete " here: unlike a failed Prepare, a failed Continue keeps the filter for
    // the calls that follow.
    EXPECT_EQ(TakeLog(), "up new start continue ");
}

TEST_F(Dispatcher, ShutsDownWhenTheObjectCannotBeMade) {
    // Static, so the service outlives the run. What it holds must not, as the check for null below
    // shows.
    static CServiceT<int> service;
    onCreate = [] {
        service.Get(IfMissing::Create);
        throw std::bad_alloc{};
    };
    EXPECT_EQ(Call(Selector::Start), 1);
    // The constructor threw before logging, and the destructor of an object never completed does
    // not run. The layers still have to be stopped.
    EXPECT_EQ(TakeLog(), "up down ");
    EXPECT_EQ(service.Get(IfMissing::GiveNull), nullptr);
    EXPECT_EQ(CurrentPlugin(), nullptr);
}

TEST_F(Dispatcher, RequestsADialogOnlyInARunThatBeganWithParameters) {
    Call(Selector::Prepare);
    EXPECT_FALSE(CurrentFilter()->IsDialogRequested());
    Call(Selector::Parameters);
    EXPECT_TRUE(CurrentFilter()->IsDialogRequested());

    // Silent playback withdraws the request even though Parameters was called.
    DescriptorParams params{.playMode = PlayMode::Silent};
    host.block.descriptorParams = &params;
    EXPECT_FALSE(CurrentFilter()->IsDialogRequested());
    EXPECT_TRUE(CurrentFilter()->IsSilentPlay());
}

// Installs itself as the link to the virtual heap and notes what the dispatcher hands over.
class HostMemory : public Dispatcher, protected IVirtualHeapLink {
protected:
    void SetUp() override { SetVirtualHeapLink(this); }
    void TearDown() override {
        // The run must end first, because finishing it takes the allocator back through the link.
        Dispatcher::TearDown();
        SetVirtualHeapLink(nullptr);
    }

    bool MakeRoom(std::size_t) override { return false; }
    void SetChunkAllocator(std::unique_ptr<CVirtualAllocator> given) override { allocator = std::move(given); }
    void SetMemoryLimit(std::uint64_t byteCount) override {
        limits.push_back(byteCount);
        // The heap's share stands in the host block only at this moment, so it is caught here;
        // after Prepare the buffer space reads 0.
        heapShare = host.block.bufferSpace;
    }
    // True once volumes have been handed over, which tells the dispatcher that the scratch files
    // are set up.
    bool HasScratchFiles() override { return !volumes.empty(); }
    void SetUpScratchFiles(std::span<const std::uint32_t> given) override {
        volumes.assign(given.begin(), given.end());
    }

    std::unique_ptr<CVirtualAllocator> allocator;
    std::vector<std::uint64_t> limits;
    std::vector<std::uint32_t> volumes;
    std::uint32_t heapShare = 0;
};

TEST_F(HostMemory, FitsTheSharesIntoTheBudget) {
    // Without a wish the budget is halved, and an odd byte goes to the other share. With 4 MB, a
    // wish of 100 KB for the heap is raised to 512 KB, which cuts the other share to 3584 KB. The
    // heap stays one byte below 2 GB, so of 3000 MB it gets 2048 MB - 1 while the other share
    // keeps its 1000 MB.
    const struct {
        std::uint32_t budget;
        std::optional<MemoryShares> wanted;
        MemoryShares expected;
    } cases[] = {
        {3 * kMB, {}, {1536 * kKB, 1536 * kKB}},
        {600 * kKB + 1, {}, {300 * kKB, 300 * kKB + 1}},
        {0, {}, {0, 0}},
        {4 * kMB, {{100 * kKB, 4 * kMB}}, {512 * kKB, 3584 * kKB}},
        {4 * kMB, {{9 * kMB, 0}}, {3584 * kKB, 512 * kKB}},
        {4000 * kMB, {{3000 * kMB, 1000 * kMB}}, {2048 * kMB - 1, 1000 * kMB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        // Resets the wish of the case before, so that the default split applies.
        split = nullptr;
        if (c.wanted) split = [&] { return c.wanted; };
        host.block.maxSpace = c.budget;
        EXPECT_EQ(Call(Selector::Prepare), 0);
        EXPECT_EQ(heapShare, c.expected.heap);
        EXPECT_EQ(CurrentFilter()->GetFreeSpace(), c.expected.other);
        EXPECT_EQ(CurrentFilter()->GetBufferSpace(), 0);
        // Closes the run, so that the next case's Prepare begins a new one with a new budget.
        Call(Selector::Finish);
    }
}

TEST_F(HostMemory, ReportsARefusedSplitWithoutPreparing) {
    split = [] { return std::nullopt; };
    EXPECT_EQ(Call(Selector::Prepare), 1);
    // "prepare " is missing: the refusal ends the run before the filter's own step.
    EXPECT_EQ(TakeLog(), "up new delete down ");
    EXPECT_EQ(alerts.GetTexts(),
              std::vector<std::wstring>{L"This plugin requires more memory than the host can currently supply."});
}

TEST_F(HostMemory, InstallsTheHeapOnceARunOverTheHostsBuffers) {
    // Static, because the suite's functions capture nothing and can reach only such data.
    static std::vector<char> memory;
    static constexpr BufferSuite suite{
        .allocate = [](std::uint32_t* size, std::uint32_t minimum) -> void* {
            memory.resize(std::min(*size, minimum));
            return memory.data();
        },
        .free =
            [](void** buffer) {
                if (*buffer == memory.data()) memory.clear();
            },
    };
    host.Offer(suite);
    // The length is given because the text contains zeros. Nine bytes yield the two numbers
    // expected below, four bytes apiece, and the ninth is ignored.
    host[kProperty_ScratchVolumes] = std::string{"\x80\0\0\3\0\0\1\4\7", 9};
    host.block.maxSpace = 200 * kMB;

    Call(Selector::Prepare);
    Call(Selector::Start);
    EXPECT_EQ(volumes, (std::vector<std::uint32_t>{0x80000003, 0x104}));
    ASSERT_TRUE(allocator);
    // Goes through the host's suite, as the size of its memory shows.
    void* chunk = allocator->Allocate(100);
    EXPECT_EQ(memory.size(), 100u);
    allocator->Free(chunk);
    EXPECT_TRUE(memory.empty());
    Call(Selector::Finish);
    // Finish has taken the allocator away from the heap and released the suite to the host.
    EXPECT_FALSE(allocator);
    EXPECT_EQ(host.released, std::vector<std::string>{BufferSuite::kName});

    Call(Selector::Start);  // Without Prepare, there is no buffer space.
    // Two runs give two limits: half of the 200 MB from Prepare, with nothing added by the Start
    // that follows it, then 32 MB for the run that begins with Start.
    EXPECT_EQ(limits, (std::vector<std::uint64_t>{100 * kMB, 32 * kMB}));
}

}  // namespace
}  // namespace Orvix
