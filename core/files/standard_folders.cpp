#include "core/files/standard_folders.h"

#include "core/errors/system_error.h"
#include "core/files/path.h"
#include "core/process/process.h"

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Orvix {
namespace {

std::wstring ToFolderPath(std::wstring path) {
    return AppendBackslash(SlashesToBackslashes(std::move(path)));
}

}  // namespace

std::wstring GetStandardFolderPath(FolderKind kind) {
    const auto special = [](int folder) { return GetSpecialFolderPath(folder, CreateMissing::Yes); };
    switch (kind) {
        case FolderKind::System: return GetSystemDirectoryPath();
        case FolderKind::Temporary: return GetTempDirectoryPath();
        case FolderKind::Windows: return GetWindowsDirectoryPath();
        case FolderKind::Desktop: return special(CSIDL_DESKTOPDIRECTORY);
        case FolderKind::Documents: return special(CSIDL_PERSONAL);
        case FolderKind::RoamingAppData: return special(CSIDL_APPDATA);
        case FolderKind::LocalAppData: return special(CSIDL_LOCAL_APPDATA);
        case FolderKind::CommonAppData: return special(CSIDL_COMMON_APPDATA);
        case FolderKind::ProgramFiles: return special(CSIDL_PROGRAM_FILES);
        case FolderKind::CommonProgramFiles: return special(CSIDL_PROGRAM_FILES_COMMON);
        case FolderKind::ProgramFiles32: return special(CSIDL_PROGRAM_FILESX86);
        case FolderKind::CommonProgramFiles32: return special(CSIDL_PROGRAM_FILES_COMMONX86);
        case FolderKind::Current: break;
    }
    return GetCurrentDirectoryPath();
}

std::wstring GetCurrentDirectoryPath() {
    return ToFolderPath(
        FetchSystemPath([](wchar_t* buffer, DWORD capacity) { return ::GetCurrentDirectoryW(capacity, buffer); }));
}

std::wstring GetWindowsDirectoryPath() {
    return ToFolderPath(FetchSystemPath(::GetWindowsDirectoryW));
}

std::wstring GetSystemDirectoryPath() {
    return ToFolderPath(FetchSystemPath(::GetSystemDirectoryW));
}

std::wstring GetTempDirectoryPath() {
    return ToFolderPath(
        FetchSystemPath([](wchar_t* buffer, DWORD capacity) { return ::GetTempPathW(capacity, buffer); }));
}

std::wstring GetSpecialFolderPath(int folder, CreateMissing create) {
    std::array<wchar_t, MAX_PATH> path{};
    const bool found =
        ::SHGetSpecialFolderPathW(GetProcessOwnerWindow(), path.data(), folder, create == CreateMissing::Yes);
    ThrowErrorCodeIfFalse(found, ERROR_PATH_NOT_FOUND);
    return ToFolderPath(path.data());
}

std::wstring FetchSystemPath(const std::function<DWORD(wchar_t* buffer, DWORD capacity)>& query) {
    std::wstring path;
    for (DWORD capacity = MAX_PATH + 1;;) {
        path.resize(capacity);
        const DWORD length = query(path.data(), capacity);
        ThrowLastErrorIfFalse(length != 0);
        if (length < capacity) return path.substr(0, length);
        // Some functions answer the size they need, others only that the buffer is full.
        capacity = std::max(length, 2 * capacity);
    }
}

}  // namespace Orvix
