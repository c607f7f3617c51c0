#include "core/files/directory.h"

#include "core/errors/system_error.h"
#include "core/files/path.h"
#include "core/files/volume.h"
#include "core/platform/unique_handle.h"

#include <utility>

namespace Orvix {
namespace {

using UniqueSearch = UniqueHandle<HANDLE, ::FindClose>;

bool IsReparsePoint(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

/// True as well when a file has the name, or another process was quicker: the caller looks at what is there.
bool CreateUnlessTaken(const CDirectory& folder) {
    return ::CreateDirectoryW(folder.GetWidePath().c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

bool CreateMissingLevels(const CDirectory& folder) {
    if (folder.Exists()) return true;
    return folder.GetDepth() > 0 && CreateMissingLevels(folder.GetParent()) && CreateUnlessTaken(folder) &&
           folder.Exists();
}

std::optional<CDirectory> Find(const CDirectory& folder, CreateMissing create) {
    const bool isThere = create == CreateMissing::Yes ? CreateMissingLevels(folder) : folder.Exists();
    return isThere ? std::optional{folder} : std::nullopt;
}

}  // namespace

CDirectory CDirectory::AtPath(std::wstring path) {
    CDirectory folder;
    folder.SetPath(AppendBackslash(SlashesToBackslashes(std::move(path))));
    return folder;
}

CDirectory CDirectory::CDirectoryFromEntry(const CVolEntry& entry) {
    return AtPath(entry.GetWidePath());
}

CDirectory CDirectory::CDirectoryUp(const CVolEntry& entry, int levels) {
    return AtPath(ClimbPath(entry.GetWidePath(), levels).path);
}

CDirectory CDirectory::CDirectoryChild(const CDirectory& parent, const CStr& name, CreateMissing create) {
    CDirectory child = AtPath(parent.GetChildPath(name));
    if (create == CreateMissing::Yes && !child.Exists()) ThrowLastErrorIfFalse(CreateUnlessTaken(child));
    ThrowErrorCodeIfFalse(child.Exists(), ERROR_DIRECTORY);
    return child;
}

CDirectory CDirectory::CDirectoryOfKind(FolderKind kind) {
    return AtPath(GetStandardFolderPath(kind));
}

CDirectory CDirectory::CDirectoryOfKindOnVolume(const CVolume& volume, FolderKind kind) {
    switch (kind) {
        case FolderKind::Temporary: {
            const CDirectory temporary = CDirectoryOfKind(kind);
            const CDirectory& root = volume.GetRootDirectory();
            return SplitPath(temporary.GetWidePath()).root == root.GetWidePath() ? temporary : root;
        }
        case FolderKind::System:
        case FolderKind::Windows:
        case FolderKind::RoamingAppData:
        case FolderKind::LocalAppData:
        case FolderKind::CommonAppData: return CDirectoryOfKind(kind);
        default: return CDirectoryOfKind(FolderKind::Current);
    }
}

bool CDirectory::IsVolumeRoot() const {
    const std::wstring& path = GetWidePath();
    return !path.empty() && SplitPath(path).root == path;
}

std::wstring CDirectory::GetChildPath(const CStr& name) const {
    if (GetWidePath().empty()) throw CSystemError{ERROR_PATH_NOT_FOUND};
    return GetWidePath() + name.Localized().ToStdWString();
}

std::vector<CVolEntry> CDirectory::GetEntries() const {
    const std::wstring& path = GetWidePath();
    if (path.empty()) return {};

    WIN32_FIND_DATAW found{};
    const HANDLE handle = ::FindFirstFileW((path + L'*').c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        throw CSystemError{error};
    }

    const UniqueSearch search{handle};
    std::vector<CVolEntry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") entries.push_back(CVolEntry::AtPath(path + name));
    } while (::FindNextFileW(search.get(), &found));
    ThrowLastErrorIfFalse(::GetLastError() == ERROR_NO_MORE_FILES);
    return entries;
}

void CDirectory::DeleteTree() const {
    const std::wstring& path = GetWidePath();
    if (path.empty()) throw CSystemError{ERROR_PATH_NOT_FOUND};

    // With its backslash, a link's path may stand for the folder that the link leads to.
    const std::wstring itself = IsVolumeRoot() ? path : std::wstring{RemoveTrailingBackslash(path)};
    if (!IsReparsePoint(itself)) {
        for (const CVolEntry& entry : GetEntries()) {
            entry.Delete();
        }
    }
    ThrowLastErrorIfFalse(::RemoveDirectoryW(itself.c_str()));
}

std::optional<CDirectory> DirectoryFromPath(const CStr& path, CreateMissing create) {
    return Find(CDirectory::AtPath(path.Localized().ToStdWString()), create);
}

CDirectory DirectoryOfEntry(const CVolEntry& entry, CreateMissing create) {
    if (!entry.IsDirectory()) return {};
    return Find(CDirectory::CDirectoryFromEntry(entry), create).value_or(CDirectory{});
}

}  // namespace Orvix
