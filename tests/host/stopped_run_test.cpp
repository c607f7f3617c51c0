// A run that is killed leaves no draft, and what it could not remove the next run does; a run that lives loses
// nothing to another that starts meanwhile, and no run touches a file of another name beside its output.
#include "host/system/text.h"
#include "tests/host/host_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace StandIn {
namespace {

constexpr wchar_t kReportDraftStart[] = L".r.json.";
constexpr wchar_t kDraftEnd[] = L".tonefuse-draft";
/// Beside the plug-in's scratch files, which it deletes itself.
constexpr wchar_t kRunFolderStart[] = L"tonefuse-run-";
constexpr auto kPatience = std::chrono::seconds{60};
constexpr auto kLook = std::chrono::milliseconds{20};

/// Those that begin with `start`.
std::vector<std::wstring> ListNames(const std::wstring& folder, std::wstring_view start = {}) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        std::wstring name = entry.path().filename().wstring();
        if (name.starts_with(start)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

/// The name of the draft in `folder` that begins with `start`, once one came before the program ended or long before
/// the test's time ran out; else empty.
std::wstring WaitForDraft(const std::wstring& folder, std::wstring_view start, const HostProcess& program) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
        for (const std::wstring& name : ListNames(folder, start))
            if (name.ends_with(kDraftEnd)) return name;
        if (::WaitForSingleObject(program.GetHandle(), 0) == WAIT_OBJECT_0) return {};
        std::this_thread::sleep_for(kLook);
    }
    return {};
}

TEST(StoppedRun, AKilledRunLeavesNoDraftAndTheNextRunRemovesWhatItLeft) {
    const Orvix::TemporaryFolder folder;
    folder.Write(L"out.png", "old");
    folder.Write(L"r.json", "old");
    const Orvix::TemporaryFolder temporary;

    // With the dialog, the run waits for the user once it has made its folder and the report's draft.
    HostProcess waiting{folder, L"-o out.png --report r.json", GetTestedProgramPath(), temporary.GetPath()};
    const std::wstring reportDraft = WaitForDraft(folder.GetPath(), kReportDraftStart, waiting);
    ASSERT_FALSE(reportDraft.empty());
    const std::vector<std::wstring> ownFolders = ListNames(temporary.GetPath(), kRunFolderStart);
    ASSERT_EQ(ownFolders.size(), 1u);

    const HostProcessResult beside =
        RunHostProcess(folder, L"--silent -o beside.png --report beside.json", temporary.GetPath());
    ASSERT_EQ(beside.exitCode, 0) << beside.errors;
    EXPECT_EQ(ListNames(temporary.GetPath(), kRunFolderStart), ownFolders) << "a live run's folder was taken";
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath(reportDraft))) << "a live run's draft was taken";

    ::TerminateProcess(waiting.GetHandle(), 1);
    ::WaitForSingleObject(waiting.GetHandle(), INFINITE);
    EXPECT_EQ(ListNames(folder.GetPath()),
              (std::vector<std::wstring>{L"beside.json", L"beside.png", L"out.png", L"r.json"}));
    EXPECT_EQ(folder.Read(L"out.png"), "old");
    EXPECT_EQ(folder.Read(L"r.json"), "old");
    // As the plug-in's radiance is left when a run is killed as the result is written.
    std::filesystem::remove(folder.GetPath(L"beside.png"));
    temporary.Write(ownFolders[0] + L"\\radiance.tmp", "radiance");

    const HostProcessResult next = RunHostProcess(folder, L"--silent -o out.png", temporary.GetPath());
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_TRUE(std::filesystem::is_empty(temporary.GetPath()));
    EXPECT_EQ(ListNames(folder.GetPath()), (std::vector<std::wstring>{L"beside.json", L"out.png", L"r.json"}));
    EXPECT_NE(folder.Read(L"out.png"), "old");
}

// Programs of Unix, and this program under another system that writes into the same folder, hold no lock that this
// one sees: a file is the user's, or a live run's, whatever its name looks like.
TEST(StoppedRun, FilesOfOtherNamesBesideTheOutputSurviveEveryRun) {
    const Orvix::TemporaryFolder folder;
    const std::vector<std::wstring> others = {
        L".essay.tonefuse-draft",         L".out.png.tonefuse-draft", L".out.png.99999-1.tonefuse-draft",
        L"TONEFUSE-Setup.PART",           L"tonefuse-12-345.part",    L"tonefuse-1.2-manual.pdf.part",
        L".r.json.99999-1.tonefuse-draft"};
    for (const std::wstring& name : others)
        folder.Write(name, "theirs");

    const HostProcessResult run = RunHostProcess(folder, L"--silent -o out.png --report r.json");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const std::wstring& name : others) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_TRUE(folder.Has(name));
    }
    EXPECT_TRUE(folder.Has(L"out.png"));
    EXPECT_TRUE(folder.Has(L"r.json"));
}

// A draft that goes as it closes keeps its name until then, and no program can open that name meanwhile: runs side
// by side that took one name in turn were refused as if the folder were not theirs.
TEST(StoppedRun, RunsSideBySideToOneOutputAllWriteIt) {
    constexpr int kRounds = 2;
    constexpr int kRuns = 10;
    const Orvix::TemporaryFolder folder;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        std::vector<std::unique_ptr<HostProcess>> runs;
        for (int run = 0; run < kRuns; ++run)
            runs.push_back(std::make_unique<HostProcess>(folder, L"--silent -o out.png --report r.json"));
        for (const std::unique_ptr<HostProcess>& run : runs) {
            const HostProcessResult result = run->Finish();
            EXPECT_EQ(result.exitCode, 0) << result.errors;
        }
    }
    EXPECT_EQ(ListNames(folder.GetPath()), (std::vector<std::wstring>{L"out.png", L"r.json"}));
}

}  // namespace
}  // namespace StandIn
