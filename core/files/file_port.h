#pragma once

#include "core/files/vol_entry.h"
#include "core/platform/unique_handle.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Orvix {

/// Others may read an open file in every mode, and write it in ReadShared alone.
enum class OpenMode {
    ReadWrite,
    Read,
    ReadShared,
    /// For reading and writing; the file is created, or emptied when it is there.
    Replace,
    /// For reading and writing; throws ERROR_FILE_EXISTS when the file is there.
    CreateNew,
    /// As CreateNew, for random access; the system removes the file when it is closed, however the process ends.
    Scratch,
};

/// Unbuffered bytes of one open file, which child processes do not inherit. Every failure throws CSystemError, and so
/// does a transfer of fewer bytes than were asked: ERROR_HANDLE_EOF for a read, ERROR_WRITE_FAULT for a write.
class CFilePort {
public:
    CFilePort() = default;
    CFilePort(const CVolEntry& file, OpenMode mode) { Open(file, mode); }

    bool IsOpen() const { return fHandle != nullptr; }
    /// Closes first, so the port is closed when this throws.
    void Open(const CVolEntry& file, OpenMode mode);
    void Close() { fHandle.reset(); }
    /// For a writer, to whom a network volume may report a lost write only now. The port is closed when this throws.
    void CloseOrThrow();

    std::int64_t GetSize() const;
    /// Leaves the position at the new end.
    void SetSize(std::int64_t size);

    std::int64_t GetPosition() const;
    void SetPosition(std::int64_t position);
    void MovePosition(std::int64_t offset);

    void WriteBytes(std::span<const std::byte> bytes);
    void WriteAt(std::span<const std::byte> bytes, std::int64_t position);
    /// `offset` counts from the current position.
    void WriteAtOffset(std::span<const std::byte> bytes, std::int64_t offset);

    void ReadBytes(std::span<std::byte> bytes);
    void ReadAt(std::span<std::byte> bytes, std::int64_t position);
    void ReadAtOffset(std::span<std::byte> bytes, std::int64_t offset);

    void FlushFile();

private:
    UniqueKernelHandle fHandle;
};

}  // namespace Orvix
