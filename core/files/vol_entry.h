#pragma once

#include "core/base/four_char_code.h"
#include "core/text/str.h"

#include <cstdint>
#include <string>

namespace Orvix {

class CDirectory;

/// In 100-nanosecond steps since 1601 (UTC); all 0 when the system reports nothing.
struct EntryTimes {
    std::uint64_t creation = 0;
    std::uint64_t modification = 0;
    std::uint64_t access = 0;
};

/// A file or a folder, named by its path. A plain value: it holds nothing open, and leaves the disk alone when it dies.
/// What fails throws CSystemError; the queries do not fail.
class CVolEntry {
public:
    CVolEntry() = default;
    /// The path may be a localisable literal. Throws ERROR_FILE_NOT_FOUND when nothing is there.
    explicit CVolEntry(const CStr& path);
    /// The same, but gives an empty entry when nothing is there.
    static CVolEntry CVolEntryFromPath(const CStr& path);
    /// Takes a path as the system gives it, whether or not anything is there.
    static CVolEntry AtPath(std::wstring path);

    CVolEntry(const CVolEntry&) = default;
    CVolEntry(CVolEntry&&) = default;
    CVolEntry& operator=(const CVolEntry&) = default;
    CVolEntry& operator=(CVolEntry&&) = default;
    virtual ~CVolEntry() = default;

    virtual bool Exists() const;
    virtual bool IsFile() const;
    virtual bool IsDirectory() const;

    CStr GetPath() const;
    const std::wstring& GetWidePath() const { return fPath; }
    /// The last component; of a root, the volume's label.
    CStr GetName() const;
    CStr GetBaseName() const;
    /// Without the dot. A dot that starts the name starts no extension.
    CStr GetExtension() const;
    /// Padded with zero bytes; 0 for an extension of more than four characters.
    FourCharCode GetExtensionCode() const;

    /// How many times a parent can be taken.
    int GetDepth() const;
    /// A root gives itself.
    CDirectory GetParent() const;

    EntryTimes GetTimes() const;
    std::uint64_t GetCreationTime() const { return GetTimes().creation; }
    std::uint64_t GetModificationTime() const { return GetTimes().modification; }
    std::uint64_t GetAccessTime() const { return GetTimes().access; }

    /// Opens an Explorer window with the entry selected.
    void RevealInShell() const;
    /// A folder goes with its contents.
    virtual void Delete() const;

protected:
    void SetPath(std::wstring path);

private:
    std::wstring GetWideName() const;

    std::wstring fPath;
};

}  // namespace Orvix
