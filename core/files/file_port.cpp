#include "core/files/file_port.h"

#include "core/errors/system_error.h"

#include <algorithm>

namespace Orvix {
namespace {

/// One system call counts its bytes in 32 bits.
constexpr std::size_t kLargestTransfer = 1 << 30;

struct OpenRequest {
    DWORD access;
    DWORD sharing;
    DWORD disposition;
    DWORD flags = FILE_ATTRIBUTE_NORMAL;
};

OpenRequest GetRequest(OpenMode mode) {
    constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
    switch (mode) {
        case OpenMode::ReadWrite: return {kReadWrite, FILE_SHARE_READ, OPEN_EXISTING};
        case OpenMode::Replace: return {kReadWrite, FILE_SHARE_READ, CREATE_ALWAYS};
        case OpenMode::CreateNew: return {kReadWrite, FILE_SHARE_READ, CREATE_NEW};
        case OpenMode::Scratch:
            return {kReadWrite, FILE_SHARE_READ, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_RANDOM_ACCESS};
        case OpenMode::Read: return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
        case OpenMode::ReadShared: break;
    }
    return {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING};
}

/// Answers the new position.
std::int64_t Seek(HANDLE file, std::int64_t distance, DWORD origin) {
    LARGE_INTEGER position{};
    ThrowLastErrorIfFalse(::SetFilePointerEx(file, {.QuadPart = distance}, &position, origin));
    return position.QuadPart;
}

/// `call` is ReadFile or WriteFile.
template <class Call, class Byte>
void TransferAll(Call call, HANDLE file, std::span<Byte> bytes, DWORD errorWhenShort) {
    while (!bytes.empty()) {
        const auto asked = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
        DWORD moved = 0;
        ThrowLastErrorIfFalse(call(file, bytes.data(), asked, &moved, nullptr));
        ThrowErrorCodeIfFalse(moved == asked, errorWhenShort);
        bytes = bytes.subspan(moved);
    }
}

}  // namespace

void CFilePort::Open(const CVolEntry& file, OpenMode mode) {
    Close();
    const OpenRequest request = GetRequest(mode);
    const HANDLE handle = ::CreateFileW(file.GetWidePath().c_str(), request.access, request.sharing, nullptr,
                                        request.disposition, request.flags, nullptr);
    ThrowLastErrorIfFalse(handle != INVALID_HANDLE_VALUE);
    fHandle.reset(handle);
}

void CFilePort::CloseOrThrow() {
    if (IsOpen()) ThrowLastErrorIfFalse(::CloseHandle(fHandle.release()));
}

std::int64_t CFilePort::GetSize() const {
    LARGE_INTEGER size{};
    ThrowLastErrorIfFalse(::GetFileSizeEx(fHandle.get(), &size));
    return size.QuadPart;
}

void CFilePort::SetSize(std::int64_t size) {
    SetPosition(size);
    ThrowLastErrorIfFalse(::SetEndOfFile(fHandle.get()));
}

std::int64_t CFilePort::GetPosition() const {
    return Seek(fHandle.get(), 0, FILE_CURRENT);
}

void CFilePort::SetPosition(std::int64_t position) {
    Seek(fHandle.get(), position, FILE_BEGIN);
}

void CFilePort::MovePosition(std::int64_t offset) {
    Seek(fHandle.get(), offset, FILE_CURRENT);
}

void CFilePort::WriteBytes(std::span<const std::byte> bytes) {
    TransferAll(::WriteFile, fHandle.get(), bytes, ERROR_WRITE_FAULT);
}

void CFilePort::WriteAt(std::span<const std::byte> bytes, std::int64_t position) {
    SetPosition(position);
    WriteBytes(bytes);
}

void CFilePort::WriteAtOffset(std::span<const std::byte> bytes, std::int64_t offset) {
    MovePosition(offset);
    WriteBytes(bytes);
}

void CFilePort::ReadBytes(std::span<std::byte> bytes) {
    TransferAll(::ReadFile, fHandle.get(), bytes, ERROR_HANDLE_EOF);
}

void CFilePort::ReadAt(std::span<std::byte> bytes, std::int64_t position) {
    SetPosition(position);
    ReadBytes(bytes);
}

void CFilePort::ReadAtOffset(std::span<std::byte> bytes, std::int64_t offset) {
    MovePosition(offset);
    ReadBytes(bytes);
}

void CFilePort::FlushFile() {
    ThrowLastErrorIfFalse(::FlushFileBuffers(fHandle.get()));
}

}  // namespace Orvix
