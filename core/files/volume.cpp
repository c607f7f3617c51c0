#include "core/files/volume.h"

#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"
#include "core/files/path.h"

#include <array>
#include <bit>

namespace Orvix {
namespace {

constexpr std::uint64_t kLargestFloppyBytes = 1'474'560;
constexpr DWORD kLabelCapacity = 256;

/// Until the result dies, an empty drive fails the thread's calls instead of asking the user for a disk.
auto SuppressCriticalErrorDialogs() {
    const DWORD previous = ::GetThreadErrorMode();
    ::SetThreadErrorMode(previous | SEM_FAILCRITICALERRORS, nullptr);
    return ScopeExit{[previous] { ::SetThreadErrorMode(previous, nullptr); }};
}

CDirectory GetRootOf(const CVolEntry& entry) {
    // A share is a root only with the backslash after its name.
    const std::wstring path = AppendBackslash(entry.GetWidePath());
    const std::wstring_view root = SplitPath(path).root;
    return CDirectory::AtPath(root.empty() ? L"\\" : std::wstring{root});
}

wchar_t GetLetterOfPresentDrive(int index) {
    wchar_t letter = L'A';
    int passed = 0;
    for (DWORD drives = ::GetLogicalDrives(); drives != 0; drives >>= 1, ++letter) {
        if ((drives & 1) && passed++ == index) return letter;
    }
    throw CSystemError{ERROR_INVALID_DRIVE};
}

}  // namespace

CVolume::CVolume(const CVolEntry& entry) : fRoot(GetRootOf(entry)) {}

CVolume CVolume::OfDrive(wchar_t letter) {
    return CVolume{CDirectory::AtPath({letter, L':'})};
}

CVolume CVolume::CVolumeOfKind(VolumeKind kind, int index) {
    if (kind == VolumeKind::Drive) return OfDrive(GetLetterOfPresentDrive(index));
    return CVolume{CDirectory::CDirectoryOfKind(kind == VolumeKind::System ? FolderKind::System : FolderKind::Current)};
}

bool CVolume::IsMounted() const {
    return GetDriveType() != DRIVE_NO_ROOT_DIR && GetAttributes() != INVALID_FILE_ATTRIBUTES;
}

bool CVolume::IsFloppy() const {
    return GetDriveType() == DRIVE_REMOVABLE && IsMounted() && GetTotalBytes() <= kLargestFloppyBytes;
}

std::uint64_t CVolume::GetTotalBytes() const {
    const FreeSpaceInfo info = GetFreeSpaceInfo();
    return info.GetClusterBytes() * info.totalClusters;
}

std::uint64_t CVolume::GetFreeBytes() const {
    const FreeSpaceInfo info = GetFreeSpaceInfo();
    return info.GetClusterBytes() * info.freeClusters;
}

FreeSpaceInfo CVolume::GetFreeSpaceInfo() const {
    const auto quiet = SuppressCriticalErrorDialogs();
    FreeSpaceInfo info;
    const bool known = ::GetDiskFreeSpaceW(GetRootPath(), &info.sectorsPerCluster, &info.bytesPerSector,
                                           &info.freeClusters, &info.totalClusters);
    return known ? info : FreeSpaceInfo{};
}

CStr CVolume::GetLabel() const {
    const auto quiet = SuppressCriticalErrorDialogs();
    std::array<wchar_t, kLabelCapacity> label{};
    const bool known =
        ::GetVolumeInformationW(GetRootPath(), label.data(), kLabelCapacity, nullptr, nullptr, nullptr, nullptr, 0);
    return known ? CStr::CStrFromWide(label.data()) : CStr{};
}

DWORD CVolume::GetAttributes() const {
    const auto quiet = SuppressCriticalErrorDialogs();
    return ::GetFileAttributesW(GetRootPath());
}

UINT CVolume::GetDriveType() const {
    return ::GetDriveTypeW(GetRootPath());
}

int CountLogicalDrives() {
    return std::popcount(::GetLogicalDrives());
}

}  // namespace Orvix
