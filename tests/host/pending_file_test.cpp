// A committed file takes the place of the earlier one although other runs beside it open that one for a moment, as
// they do to tell which file it is; one that is kept open stays, and the draft goes.
#include "host/system/failure.h"
#include "host/system/file.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace StandIn {
namespace {

constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
/// Far longer than a run beside this one holds the file, far shorter than any wait that a user would notice.
constexpr auto kMoment = std::chrono::milliseconds{60};

/// Another program's handle to `path`, as it opens the file.
struct Holder {
    const char* why;
    DWORD access;
    DWORD sharing;
    DWORD flags;
};

constexpr Holder kMomentaryHolders[] = {
    {"telling which file it is", 0, kAnySharing, FILE_FLAG_BACKUP_SEMANTICS},
    {"reading it", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, 0},
};

HANDLE Open(const std::wstring& path, const Holder& holder) {
    return ::CreateFileW(path.c_str(), holder.access, holder.sharing, nullptr, OPEN_EXISTING, holder.flags, nullptr);
}

std::vector<std::wstring> ListNames(const Orvix::TemporaryFolder& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder.GetPath()})
        names.push_back(entry.path().filename().wstring());
    return names;
}

TEST(PendingFile, TakesThePlaceOfAFileThatAnotherProgramHasOpenForAMoment) {
    const Orvix::TemporaryFolder folder;
    for (const Holder& holder : kMomentaryHolders) {
        SCOPED_TRACE(holder.why);
        const std::wstring path = folder.Write(L"out.png", "old");
        PendingFile file{path};
        file.GetFile().Append("new");
        const HANDLE held = Open(path, holder);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::jthread letting{[held] {
            std::this_thread::sleep_for(kMoment);
            ::CloseHandle(held);
        }};
        EXPECT_NO_THROW(file.Commit());
        letting.join();
        EXPECT_EQ(folder.Read(L"out.png"), "new");
        EXPECT_EQ(ListNames(folder), std::vector<std::wstring>{L"out.png"});
    }
}

TEST(PendingFile, LeavesAFileThatIsKeptOpenAndSaysSoSoon) {
    const Orvix::TemporaryFolder folder;
    const std::wstring path = folder.Write(L"out.png", "old");
    const HANDLE held = Open(path, {"keeping it open", GENERIC_READ, FILE_SHARE_READ, 0});
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        PendingFile file{path};
        file.GetFile().Append("new");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(file.Commit(), Failure);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{5});
    }
    ::CloseHandle(held);
    EXPECT_EQ(folder.Read(L"out.png"), "old");
    EXPECT_EQ(ListNames(folder), std::vector<std::wstring>{L"out.png"});
}

}  // namespace
}  // namespace StandIn
