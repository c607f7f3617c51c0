// A run that is killed leaves no draft, and what it could not remove the next run does; a run that lives loses
// nothing to another that starts meanwhile.
#include "host/system/text.h"
#include "tests/host/host_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace StandIn {
namespace {

constexpr wchar_t kReportDraft[] = L".r.json.tonefuse-draft";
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

/// Whether the file came to be before the program ended or long before the test's time ran out.
bool WaitForFile(const std::wstring& path, const HostProcess& program) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
        if (std::filesystem::exists(path)) return true;
        if (::WaitForSingleObject(program.GetHandle(), 0) == WAIT_OBJECT_0) return false;
        std::this_thread::sleep_for(kLook);
    }
    return false;
}

TEST(StoppedRun, AKilledRunLeavesNoDraftAndTheNextRunRemovesWhatItLeft) {
    const Orvix::TemporaryFolder folder;
    folder.Write(L"out.png", "old");
    folder.Write(L"r.json", "old");
    const Orvix::TemporaryFolder temporary;

    // With the dialog, the run waits for the user once it has made its folder and the report's draft.
    HostProcess waiting{folder, L"-o out.png --report r.json", GetTestedProgramPath(), temporary.GetPath()};
    ASSERT_TRUE(WaitForFile(folder.GetPath(kReportDraft), waiting));
    const std::vector<std::wstring> ownFolders = ListNames(temporary.GetPath(), kRunFolderStart);
    ASSERT_EQ(ownFolders.size(), 1u);

    const HostProcessResult beside =
        RunHostProcess(folder, L"--silent -o beside.png --report beside.json", temporary.GetPath());
    ASSERT_EQ(beside.exitCode, 0) << beside.errors;
    EXPECT_EQ(ListNames(temporary.GetPath(), kRunFolderStart), ownFolders) << "a live run's folder was taken";
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath(kReportDraft))) << "a live run's draft was taken";

    ::TerminateProcess(waiting.GetHandle(), 1);
    ::WaitForSingleObject(waiting.GetHandle(), INFINITE);
    EXPECT_EQ(ListNames(folder.GetPath()),
              (std::vector<std::wstring>{L"beside.json", L"beside.png", L"out.png", L"r.json"}));
    EXPECT_EQ(folder.Read(L"out.png"), "old");
    EXPECT_EQ(folder.Read(L"r.json"), "old");
    // As the plug-in's radiance is left when a run is killed as the result is written.
    std::filesystem::remove(folder.GetPath(L"beside.png"));
    temporary.Write(ownFolders[0] + L"\\radiance.tmp", "radiance");
    // As a run killed as it renames its draft leaves it, and as earlier versions left theirs.
    folder.Write(L".out.png.tonefuse-draft", "draft");
    folder.Write(L"tonefuse-12-345.part", "draft");

    const HostProcessResult next = RunHostProcess(folder, L"--silent -o out.png", temporary.GetPath());
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_TRUE(std::filesystem::is_empty(temporary.GetPath()));
    EXPECT_EQ(ListNames(folder.GetPath()), (std::vector<std::wstring>{L"beside.json", L"out.png", L"r.json"}));
    EXPECT_NE(folder.Read(L"out.png"), "old");
}

}  // namespace
}  // namespace StandIn
