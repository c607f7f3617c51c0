#pragma once

#include "core/files/create_missing.h"
#include "core/files/vol_entry.h"

#include <string>

namespace Orvix {

/// The file kind of entry; CFilePort reads and writes it.
class CFile : public CVolEntry {
public:
    CFile() = default;
    /// The name may be a localisable literal. A file that is there keeps its contents.
    /// Throws ERROR_FILE_NOT_FOUND when the name is a folder's, or is missing and not to be created.
    CFile(const CDirectory& folder, const CStr& name, CreateMissing create);
    /// Takes a path as the system gives it, whether or not anything is there.
    static CFile AtPath(std::wstring path);

    bool Exists() const override { return CVolEntry::IsFile(); }
    bool IsFile() const override { return true; }
    bool IsDirectory() const override { return false; }
};

}  // namespace Orvix
