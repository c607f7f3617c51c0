#include "host/system/write_target.h"

#include "core/platform/win32.h"
#include "host/system/failure.h"
#include "host/system/file.h"
#include "host/system/full_path.h"
#include "host/system/owned.h"

namespace StandIn {
namespace {

/// Windows drops the dots and spaces that end a name, as the final path of a file does.
std::wstring_view TrimName(std::wstring_view name) {
    return name.substr(0, name.find_last_not_of(L". ") + 1);
}

/// How often, and how far apart, a name at which a trial file cannot be made is looked at: a run beside this one may
/// have made its own trial file there meanwhile, which goes a moment later, or its result, which then opens.
constexpr int kTrialLooks = 10;
constexpr DWORD kTrialPauseMilliseconds = 10;

/// Throws when a name that leads to nothing is taken all the same: a symbolic link to a missing file, or a loop.
void CheckNothingIsThere(const std::wstring& path) {
    for (int look = 0; look < kTrialLooks; ++look) {
        // A trial file that goes at once, and that nobody else may open meanwhile; refused as existing only where an
        // entry leads nowhere.
        const HANDLE trial = ::CreateFileW(path.c_str(), DELETE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (trial != INVALID_HANDLE_VALUE) {
            ::CloseHandle(trial);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS || FindFinalPath(path)) return;
        ::Sleep(kTrialPauseMilliseconds);
    }
    throw Failure{"it is a symbolic link that leads to no file, or to itself; remove it, or make its file"};
}

void CheckDiskFile(const std::wstring& path) {
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE opened =
        ::CreateFileW(path.c_str(), 0, kAnySharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return;
    const Owned<HANDLE, ::CloseHandle> file{opened};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) throw Failure{kNotADiskFileText};
}

}  // namespace

std::wstring FindWriteTarget(const std::wstring& path) {
    const std::optional<std::wstring> final = FindFinalPath(path);
    if (!final) {
        CheckNothingIsThere(path);
        return path;
    }
    CheckDiskFile(path);
    // Wine shows a link to a file with that file's own attributes, so a link is told by where it leads: elsewhere
    // than its own folder's final path and its own name.
    const std::wstring full = GetFullPath(path);
    const std::size_t nameStart = full.find_last_of(L"\\/") + 1;
    const std::optional<std::wstring> folder = FindFinalPath(full.substr(0, nameStart));
    if (folder) {
        std::wstring own = *folder;
        if (!own.ends_with(L'\\')) own += L'\\';
        own += TrimName(std::wstring_view{full}.substr(nameStart));
        if (IsSameSpelling(*final, own)) return path;
    }
    return FindRealPath(path).value_or(path);
}

}  // namespace StandIn
