#pragma once

#include "core/platform/win32.h"
#include "host/system/owned.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace StandIn {

/// An open file. Whatever goes wrong is thrown as a Failure that leaves naming the file to the caller.
class File {
public:
    enum class Mode { Read, Overwrite, CreateNew };

    File(const std::wstring& path, Mode mode);

    std::uint64_t GetSize() const;
    /// Fills the whole of `bytes`.
    void Read(std::uint64_t offset, std::span<char> bytes) const;
    /// The first `maxSize` bytes, or all there are.
    std::string ReadStart(std::uint64_t maxSize = UINT64_MAX) const;
    void Append(std::string_view bytes);
    void Close();

private:
    Owned<HANDLE, ::CloseHandle> fHandle;
};

/// A file that is written beside its path and takes that place only when it is committed.
class PendingFile {
public:
    explicit PendingFile(std::wstring path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    File& GetFile() { return fFile; }
    void Commit();

private:
    std::wstring fPath;
    /// Empty once committed.
    std::wstring fDraftPath;
    File fFile;
};

/// The user's, ending in a backslash.
std::wstring GetTemporaryFolder();

}  // namespace StandIn
