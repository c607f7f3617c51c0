/*
 * Checks volumes against the answers of the Windows calls themselves, so the tests hold on
 * machines with different drives. A volume is named by the root of a path and need not be present.
 * Drive B: serves as the absent one, so the tests rely on nothing being mounted there.
 */
#include "core/files/volume.h"

#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace Orvix {
namespace {

std::wstring RootOf(const CVolume& volume) {
    return volume.GetRootDirectory().GetWidePath();
}

TEST(Volume, IsNamedByTheRootOfAnEntry) {
    EXPECT_EQ(RootOf(CVolume{CVolEntry::AtPath(LR"(D:\a\b.txt)")}), LR"(D:\)");
    // A path relative to the drive's current folder still yields the drive's root.
    EXPECT_EQ(RootOf(CVolume{CVolEntry::AtPath(L"D:b.txt")}), LR"(D:\)");
    EXPECT_EQ(RootOf(CVolume{CVolEntry::AtPath(LR"(\\srv\share)")}), LR"(\\srv\share\)");
    EXPECT_TRUE(CVolume::OfDrive(L'D').GetRootDirectory().IsVolumeRoot());
    EXPECT_FALSE(CDirectory::AtPath(LR"(D:\a)").IsVolumeRoot());
}

TEST(Volume, CountsThePresentDrivesInLetterOrder) {
    // Receives the roots one after another, each ended by a null, with an empty string after the
    // last. At most 26 drives of four characters fit easily.
    wchar_t roots[MAX_PATH]{};
    ASSERT_TRUE(::GetLogicalDriveStringsW(MAX_PATH, roots));
    int count = 0;
    for (const wchar_t* root = roots; *root; root += std::wcslen(root) + 1) {
        // The counter is also the index asked for, so the order is tested along with the number.
        EXPECT_EQ(RootOf(CVolume::CVolumeOfKind(VolumeKind::Drive, count++)), root);
    }
    EXPECT_EQ(CountLogicalDrives(), count);
    // One past the last drive, and a negative index.
    for (const int index : {count, -1}) {
        EXPECT_EQ(SystemErrorOf([&] { CVolume::CVolumeOfKind(VolumeKind::Drive, index); }), ERROR_INVALID_DRIVE);
    }
}

TEST(Volume, DescribesTheSystemDisk) {
    const CVolume disk = CVolume::CVolumeOfKind(VolumeKind::System);
    EXPECT_TRUE(disk.IsMounted() && disk.IsFixed());
    EXPECT_FALSE(disk.IsRemovable() || disk.IsFloppy() || disk.IsCDROM() || disk.IsRemote());

    wchar_t label[MAX_PATH]{};
    ASSERT_TRUE(::GetVolumeInformationW(RootOf(disk).c_str(), label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0));
    // The name of a volume's root directory is the volume's label.
    EXPECT_EQ(disk.GetRootDirectory().GetName().ToStdWString(), label);

    ULARGE_INTEGER total{};
    ASSERT_TRUE(::GetDiskFreeSpaceExW(RootOf(disk).c_str(), nullptr, &total, nullptr));
    EXPECT_EQ(disk.GetTotalBytes(), total.QuadPart);
    // Free space may change between two queries, so it is held only between bounds.
    EXPECT_GT(disk.GetFreeBytes(), 0u);
    EXPECT_LT(disk.GetFreeBytes(), total.QuadPart);
}

TEST(Volume, ThatIsNotThereAnswersNothingAndKeepsTheErrorMode) {
    ::SetThreadErrorMode(SEM_NOOPENFILEERRORBOX, nullptr);
    // The thread's error mode was set to a value other than the default just before, so that a
    // change left behind by the queries below would show.
    const CVolume missing = CVolume::OfDrive(L'B');
    EXPECT_FALSE(missing.IsMounted());
    EXPECT_EQ(missing.GetTotalBytes(), 0u);
    EXPECT_EQ(missing.GetFreeBytes(), 0u);
    EXPECT_EQ(missing.GetLabel(), "");
    EXPECT_EQ(::GetThreadErrorMode(), DWORD{SEM_NOOPENFILEERRORBOX});
}

TEST(Volume, OffersTheTemporaryFolderOnlyWhenItHoldsIt) {
    const auto pathOn = [](const CVolume& volume, FolderKind kind) {
        return CDirectory::CDirectoryOfKindOnVolume(volume, kind).GetWidePath();
    };
    const CDirectory temporary = CDirectory::CDirectoryOfKind(FolderKind::Temporary);
    const CVolume other = CVolume::OfDrive(L'B');
    // The first volume holds the temporary folder and gets it. The other one offers its own root
    // in its place, the Windows folder regardless of the volume, and the current directory for
    // Documents.
    EXPECT_EQ(pathOn(CVolume{temporary}, FolderKind::Temporary), temporary.GetWidePath());
    EXPECT_EQ(pathOn(other, FolderKind::Temporary), LR"(B:\)");
    EXPECT_EQ(pathOn(other, FolderKind::Windows), GetWindowsDirectoryPath());
    EXPECT_EQ(pathOn(other, FolderKind::Documents), GetCurrentDirectoryPath());
}

}  // namespace
}  // namespace Orvix
