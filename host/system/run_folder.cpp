#include "host/system/run_folder.h"

#include "host/system/failure.h"
#include "host/system/file.h"
#include "host/system/text.h"

#include <vector>

namespace StandIn {
namespace {

constexpr wchar_t kFolderStart[] = L"tonefuse-run-";
constexpr wchar_t kMarkName[] = L"live";
constexpr int kMaxAttempts = 100;

/// The names of what lies in `folder` and matches `pattern`, the folders among them if `areFolders`.
std::vector<std::wstring> List(const std::wstring& folder, const std::wstring& pattern, bool areFolders) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    const Owned<HANDLE, ::FindClose> searching{search};
    do {
        const std::wstring_view name = found.cFileName;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder == areFolders && name != L"." && name != L"..") names.emplace_back(name);
    } while (::FindNextFileW(search, &found));
    return names;
}

void DeleteFiles(const std::wstring& folder) {
    for (const std::wstring& name : List(folder, L"*", false))
        ::DeleteFileW((folder + name).c_str());
}

/// A run that still lives holds its mark, which then cannot be deleted; a folder without one is being made, or was
/// left by a run that was killed as it made it.
void RemoveIfDead(const std::wstring& folder) {
    if (!::DeleteFileW((folder + kMarkName).c_str()) && ::GetLastError() != ERROR_FILE_NOT_FOUND) return;
    DeleteFiles(folder);
    ::RemoveDirectoryW(folder.c_str());
}

std::wstring MakeFolderName(int attempt) {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return kFolderStart + std::to_wstring(::GetCurrentProcessId()) + L'-' + std::to_wstring(now.QuadPart) + L'-' +
           std::to_wstring(attempt) + L'\\';
}

}  // namespace

RunFolder::RunFolder() {
    const std::wstring temporary = GetTemporaryFolder();
    for (const std::wstring& name : List(temporary, kFolderStart + std::wstring{L"*"}, true))
        RemoveIfDead(temporary + name + L'\\');

    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::wstring path = temporary + MakeFolderName(attempt);
        if (!::CreateDirectoryW(path.c_str(), nullptr)) {
            if (::GetLastError() == ERROR_ALREADY_EXISTS) continue;
            break;
        }
        const HANDLE mark = ::CreateFileW((path + kMarkName).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                          CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (mark != INVALID_HANDLE_VALUE) {
            fPath = path;
            fMark.reset(mark);
            return;
        }
        // Another run took the folder for a dead one before the mark was in it.
        if (::GetLastError() != ERROR_PATH_NOT_FOUND) {
            ::RemoveDirectoryW(path.c_str());
            break;
        }
    }
    throw Failure{ToUtf8(temporary) + ": no folder can be made in the temporary folder; check its permissions"};
}

RunFolder::~RunFolder() {
    Remove();
}

void RunFolder::Remove() {
    const std::lock_guard removing{fRemoving};
    // Without its mark, the folder is a dead run's to any other run, which may then remove it as well.
    fMark.reset();
    DeleteFiles(fPath);
    ::RemoveDirectoryW(fPath.c_str());
}

}  // namespace StandIn
