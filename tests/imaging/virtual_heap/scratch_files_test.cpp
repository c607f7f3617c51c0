/*
 * Follows scratch files from the plan of which volume gets them, through their creation and use,
 * to their removal. Planning is checked with plain numbers, while the other tests make real files
 * and need a drive C but no drive Q. Several tests count files in the temporary folder, so they
 * depend on earlier files being gone. The last two fill size-limited files to see tiles move on to
 * another file and a resize fail cleanly.
 */
#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"
#include "imaging/virtual_heap/scratch_plan.h"
#include "imaging/virtual_heap/scratch_set_up.h"
#include "imaging/virtual_heap/virtual_pixmap.h"
#include "tests/support/scoped_virtual_heap.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <regex>

namespace Orvix {
namespace {

constexpr std::uint64_t kMB = 1 << 20;
// The shift is done in int before it is widened, and 1 << 30 still fits there.
constexpr std::uint64_t kGB = 1 << 30;

/// The names of the scratch files in the temporary folder.
std::vector<std::wstring> ListScratchFiles() {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator{std::filesystem::temp_directory_path()}) {
        const std::wstring name = entry.path().filename();
        // Matches the mark alone, not the process, so files of another running process would be
        // listed too.
        if (name.find(L"_MVM_") != name.npos) names.push_back(name);
    }
    return names;
}

// The position in the result is the file and the value its volume. With 10 and 150 GB free, volume
// 1 has room for two files of 64 GB; its remaining 22 GB beat the 10 GB of volume 0, hence 1, 1,
// 1, 0. The plan ends at 16 files.
TEST(ScratchPlan, GivesTheEmptiestVolumesTheFirstAndTheMostFiles) {
    const struct {
        const char* why;
        std::vector<std::uint64_t> freeBytes;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"no volume", {}, {}},
        {"two full files, then one more on each", {10 * kGB, 150 * kGB}, {1, 1, 1, 0}},
        {"exactly one file's worth", {64 * kGB, 0, kMB}, {0, 2, 1}},
        {"the numbers run out", {kGB, 5000 * kGB}, std::vector<std::size_t>(16, 1)},
        {"nineteen volumes", std::vector(19, 65 * kGB), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlanScratchFiles(c.freeBytes), c.expected) << c.why;
    }
}

TEST(ScratchPlan, LeavesTheReserveFreeAndStopsAtTheLastAddressableSlot) {
    const ScratchLimits limits;
    // Past the reserve of 8 MB there are 1000 bytes, enough for three slots of 256 bytes but for
    // none of 4096.
    EXPECT_EQ(limits.CountSlotsThatFit(SizeClass{0}, 0, 8 * kMB + 1000), 3u);
    EXPECT_EQ(limits.CountSlotsThatFit(SizeClass{4}, 0, 8 * kMB + 1000), 0u);
    // Less is free than the reserve, which must give 0 and not a huge unsigned difference.
    EXPECT_EQ(limits.CountSlotsThatFit(SizeClass{0}, 0, kMB), 0u);
    // A file ends at 64 GB however much is free, so 512 bytes leave two slots.
    EXPECT_EQ(limits.CountSlotsThatFit(SizeClass{0}, 64 * kGB - 512, 100 * kGB), 2u);

    const TileLocation last{15, 64 * kGB - 256};
    EXPECT_EQ(last.GetFileIndex(), 15u);
    EXPECT_EQ(last.GetByteOffset(), 64 * kGB - 256);
}

TEST(ScratchFiles, ListedDrivesAreReadFromTheLowByteAndAbsentOnesSkipped) {
    // 'Q' - '@' is 17, the number of the letter Q when A is 1. The high bytes of the last item
    // must be ignored.
    const std::uint32_t items[] = {0, 'Q' - '@', 0xFF, 0xABCD00 | ScopedVirtualHeap::kDriveC};
    const std::vector<CVolume> volumes = FindListedVolumes(items);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].GetRootDirectory().GetWidePath(), L"C:\\");
}

TEST(ScratchFiles, AVolumeThatRefusesIsPassedOverAndTheTemporaryFolderIsTheLastResort) {
    const CVolume refusing = CVolume::OfDrive(L'Q');
    // The count depends on the free space of the drive, so it is measured here and not written
    // down. These files live no longer than the statement.
    const std::size_t countOnC = CreateScratchFiles({CVolume::OfDrive(L'C')}).size();
    EXPECT_EQ(CreateScratchFiles({refusing, CVolume::OfDrive(L'C')}).size(), countOnC);

    // Held in a variable so that the file still exists when the folder is listed.
    const std::vector<ScratchFile> files = CreateScratchFiles({refusing});
    const std::vector<std::wstring> names = ListScratchFiles();
    ASSERT_EQ(names.size(), 1u);
    const std::wregex expectedName{std::to_wstring(::GetCurrentProcessId()) + LR"(_\d+_MVM_0\.tmp)"};
    EXPECT_TRUE(std::regex_match(names[0], expectedName));
}

TEST(ScratchFiles, ASetUpThatFailsEverywhereThrowsAndMayBeTriedAgain) {
    // Read before TMP is redirected, because the temporary path is itself taken from that
    // variable.
    const std::wstring temporaryFolder = std::filesystem::temp_directory_path();
    CVirtualHeap heap;
    ::SetEnvironmentVariableW(L"TMP", L"Q:\\nowhere");
    // With no volumes given, the unusable temporary folder is the one place left. EXPECT lets the
    // test go on to restore TMP, where ASSERT would return early and leave it wrong for later
    // tests.
    EXPECT_THROW(heap.SetUpVirtualHeapFiles(CVirtualHeap::VolumeList{}), CSystemError);
    EXPECT_FALSE(heap.IsSetUp());

    ::SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());
    heap.SetUpVirtualHeapFiles(CVirtualHeap::VolumeList{});
    EXPECT_TRUE(heap.IsSetUp());
}

TEST(ScratchFiles, NoneRemainsAfterShutDown) {
    const ScopedVirtualHeap heap;
    // Still exists when the services are destroyed, so the files must go even though a pixmap of
    // the heap is left.
    const CVirtualPixmap survivor{8, {300, 300}, 1, TileSide::k64, kVirtual_AcquireAll};
    ASSERT_FALSE(ListScratchFiles().empty());
    DestroyAllServices();
    EXPECT_TRUE(ListScratchFiles().empty());
}

TEST(ScratchFiles, NoneRemainsOfAKilledProcess) {
    // Runs in a child process. TerminateProcess() skips destructors, so the removal cannot rely on
    // them, and the exit code 42 proves that there were files to remove.
    const auto dieWithFiles = [] {
        const ScopedVirtualHeap heap;
        ::TerminateProcess(::GetCurrentProcess(), ListScratchFiles().empty() ? 1 : 42);
    };
    EXPECT_EXIT(dieWithFiles(), testing::ExitedWithCode(42), "");

    // The system may close the handles a moment after it has reported the end.
    for (int tries = 0; tries < 500 && !ListScratchFiles().empty(); ++tries) {
        ::Sleep(10);
    }
    EXPECT_TRUE(ListScratchFiles().empty());
}

TEST(ScratchFiles, TilesSpillIntoTheNextFile) {
    // Declared first so that it runs last, when the pixmap is already gone.
    const ScopeExit shutDown{DestroyAllServices};
    CVirtualHeap& heap = *TheVirtualHeap(IfMissing::Create);
    const std::uint32_t volumes[] = {ScopedVirtualHeap::kDriveC, ScopedVirtualHeap::kDriveC};
    // A tile takes 64 * 64 = 4096 bytes, so a file holds two of them and four planes need both
    // files.
    heap.SetUpVirtualHeapFiles(volumes, {.maximumSize = 2 * 64 * 64});
    // With no memory allowed, unlocked tiles are paged out and the values below have to come from
    // the files.
    heap.SetMemoryLimit(0);

    CVirtualPixmap pixmap{8, {64, 64}, 4, TileSide::k64};
    for (int plane = 0; plane < 4; ++plane) {
        *pixmap.LockTile({.plane = plane}) = static_cast<std::byte>(plane);
        pixmap.UnlockTile({.plane = plane}, kTile_Modified);
    }
    for (int plane = 0; plane < 4; ++plane) {
        EXPECT_EQ(*pixmap.LockTile({.plane = plane}), static_cast<std::byte>(plane));
    }
}

TEST(ScratchFiles, WhenTheyAreFullAResizeFailsAndThePixmapStaysAsItWas) {
    const ScopeExit shutDown{DestroyAllServices};
    CVirtualHeap& heap = *TheVirtualHeap(IfMissing::Create);
    // Room for three tiles of 64 KB. The pixmap takes one, while 512 by 512 pixels need four.
    heap.SetUpVirtualHeapFiles(CVirtualHeap::VolumeList{}, {.maximumSize = 3 * 256 * 256});
    CVirtualPixmap pixmap{8, {256, 256}, 1, TileSide::k256, kVirtual_AcquireAll};
    *pixmap.LockTile({}) = std::byte{77};
    pixmap.UnlockTile({}, kTile_Modified);

    try {
        pixmap.SetSize({512, 512});
        ADD_FAILURE() << "found room";
    } catch (const CError& error) {
        EXPECT_TRUE(error.GetMessage().GetBytes().starts_with("$$$/Orvix/VirtualHeap/AcquireTileError="));
    }
    EXPECT_EQ(pixmap.GetSize(), (IntPoint{256, 256}));
    EXPECT_EQ(*pixmap.LockTile({}), std::byte{77});
    // A request for 100 more tiles cannot grow the full file, so the result is the number of free
    // slots: three less the one in use.
    EXPECT_EQ(heap.AddTiles(SizeClassOfSquare(TileSide::k256, 8), 100), 2u) << "the slots that it got are free again";
}

}  // namespace
}  // namespace Orvix
