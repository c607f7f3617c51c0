#include "host/system/file_identity.h"

#include "core/platform/win32.h"
#include "host/system/owned.h"

namespace StandIn {

std::optional<FileIdentity> FindFileIdentity(const std::wstring& path) {
    // No access is asked, so that a file held open by another program, or a folder, is told as well.
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE opened =
        ::CreateFileW(path.c_str(), 0, kAnySharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
    const Owned<HANDLE, ::CloseHandle> file{opened};
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.get(), &information)) return std::nullopt;
    constexpr int kHighShift = 32;
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << kHighShift) | information.nFileIndexLow};
}

}  // namespace StandIn
