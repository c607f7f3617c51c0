#pragma once

#include "core/files/create_missing.h"
#include "core/files/standard_folders.h"
#include "core/files/vol_entry.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvix {

class CVolume;

/// The folder kind of entry. Its path ends with a backslash, unless it is empty and names nothing.
class CDirectory : public CVolEntry {
public:
    CDirectory() = default;
    /// Takes a path as the system gives it, whether or not anything is there.
    static CDirectory AtPath(std::wstring path);
    static CDirectory CDirectoryFromEntry(const CVolEntry& entry);
    /// Stops at the root.
    static CDirectory CDirectoryUp(const CVolEntry& entry, int levels);
    /// The name may be a localisable literal. Throws ERROR_DIRECTORY when no folder is there in the end.
    static CDirectory CDirectoryChild(const CDirectory& parent, const CStr& name, CreateMissing create);
    static CDirectory CDirectoryOfKind(FolderKind kind);
    /// For FolderKind::Temporary, the volume's root unless the temporary folder lies on it. The system's, Windows' and
    /// the application-data folders are given wherever they lie; every other kind gives the current folder.
    static CDirectory CDirectoryOfKindOnVolume(const CVolume& volume, FolderKind kind);

    bool Exists() const override { return CVolEntry::IsDirectory(); }
    bool IsFile() const override { return false; }
    bool IsDirectory() const override { return true; }
    bool IsVolumeRoot() const;

    /// The path of `name`, which may be a localisable literal, in this folder. An empty folder throws.
    std::wstring GetChildPath(const CStr& name) const;
    /// Without "." and "..". A missing folder lists nothing.
    std::vector<CVolEntry> GetEntries() const;

    void Delete() const override { DeleteTree(); }
    /// Deletes the folder and all in it. A junction or a symbolic link is removed, and what it leads to is left alone.
    void DeleteTree() const;
};

/// The folder at a path, which may be a localisable literal; missing levels are created on request.
/// None when no folder is there in the end.
std::optional<CDirectory> DirectoryFromPath(const CStr& path, CreateMissing create);
/// An empty folder unless the entry is a folder.
CDirectory DirectoryOfEntry(const CVolEntry& entry, CreateMissing create);

}  // namespace Orvix
