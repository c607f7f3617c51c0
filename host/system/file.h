#pragma once

#include "core/platform/win32.h"
#include "host/system/owned.h"
#include "host/system/sinks.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace StandIn {

/// What is said of a pipe or a device given where a file belongs.
inline constexpr char kNotADiskFileText[] = "it is a pipe or a device, not a file; name a file";

/// An open file. Whatever goes wrong is thrown as a Failure that leaves naming the file to the caller.
class File {
public:
    /// A draft is a new file that may be renamed or deleted through this object, and that nobody else may delete.
    enum class Mode { Read, Overwrite, CreateNew, CreateDraft };

    File(const std::wstring& path, Mode mode);

    std::uint64_t GetSize() const;
    /// Fills the whole of `bytes`.
    void Read(std::uint64_t offset, std::span<char> bytes) const;
    /// The first `maxSize` bytes, or all there are.
    std::string ReadStart(std::uint64_t maxSize = UINT64_MAX) const;
    void Append(std::string_view bytes);
    void Close();

    /// Of a draft: whether the file goes when it is closed, as it then does even if the program is killed.
    void SetDeletedOnClose(bool isDeleted);
    /// Of a draft: gives it the name `path` in its own folder, replacing the file there.
    void RenameOver(const std::wstring& path);

private:
    Owned<HANDLE, ::CloseHandle> fHandle;
};

/// The whole of an existing file, mapped into memory to be read and changed in place.
class FileView {
public:
    explicit FileView(const std::wstring& path);

    std::span<char> GetBytes() const { return fBytes; }

private:
    Owned<HANDLE, ::CloseHandle> fFile;
    Owned<HANDLE, ::CloseHandle> fMapping;
    Owned<void*, ::UnmapViewOfFile> fView;
    std::span<char> fBytes;
};

/// A file that is written beside its path and takes that place only when it is committed. Until then it is a draft
/// named after its path and the process (".out.png.1234-1.tonefuse-draft"), which goes when the object does, or when
/// the program ends in any way; nothing else beside it is touched. A symbolic link at the path is written through: the
/// draft lies beside the file that it leads to, and takes that file's place. Throws for a path where no file can be
/// written, as FindWriteTarget does.
class PendingFile {
public:
    explicit PendingFile(const std::wstring& path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    File& GetFile() { return fFile; }
    void Commit();

private:
    std::wstring fPath;
    File fFile;
};

/// Moves a complete file over `path`, or the file that a link there leads to, as a committed PendingFile would, and
/// answers false, moving nothing, when the two lie on different volumes. Throws for a path that a file could not
/// replace.
bool MoveFileOver(const std::wstring& from, const std::wstring& path);

/// Appends the whole of the file at `path`, a band at a time.
void AppendCopy(const std::wstring& path, File& destination, const ProgressSink& progress = {});

/// The user's, ending in a backslash.
std::wstring GetTemporaryFolder();

}  // namespace StandIn
