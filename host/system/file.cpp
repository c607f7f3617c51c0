#include "host/system/file.h"

#include "host/system/failure.h"

#include <algorithm>

namespace StandIn {
namespace {

constexpr std::size_t kMaxTransfer = 1 << 30;
constexpr std::size_t kCopyBandSize = 1 << 20;

std::string DescribeError(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND: return "there is no such file; check the name";
        case ERROR_PATH_NOT_FOUND: return "its folder does not exist; check the path";
        case ERROR_INVALID_NAME:
        case ERROR_FILENAME_EXCED_RANGE: return "that is no valid file name; choose another";
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT: return "access is denied; name a file, not a folder, and check its permissions";
        case ERROR_SHARING_VIOLATION: return "another program is using it; close it there";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return "the disk is full; free some space";
        case ERROR_HANDLE_EOF: return "the file ends too soon; check the disk";
        default: return "system error " + std::to_string(error) + "; check the path and the disk";
    }
}

[[noreturn]] void ThrowError(DWORD error) {
    throw Failure{DescribeError(error)};
}

void Check(BOOL succeeded) {
    if (!succeeded) ThrowError(::GetLastError());
}

DWORD GetTransferSize(std::size_t remaining) {
    return static_cast<DWORD>(std::min(remaining, kMaxTransfer));
}

/// Throws for a path that a file could not replace: a folder or a read-only file, which a move would not refuse.
void CheckReplaceable(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        ThrowError(ERROR_ACCESS_DENIED);
    }
}

/// Throws for a path that a file could not replace.
std::wstring MakeDraftPath(const std::wstring& path) {
    CheckReplaceable(path);
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    const std::wstring folder = path.substr(0, path.find_last_of(L"\\/") + 1);
    return folder + L"tonefuse-" + std::to_wstring(::GetCurrentProcessId()) + L'-' + std::to_wstring(now.QuadPart) +
           L".part";
}

}  // namespace

File::File(const std::wstring& path, Mode mode) {
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_WRITE;
    const DWORD disposition = mode == Mode::Read ? OPEN_EXISTING : mode == Mode::Overwrite ? CREATE_ALWAYS : CREATE_NEW;
    const HANDLE handle =
        ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(handle != INVALID_HANDLE_VALUE);
    fHandle.reset(handle);
}

std::uint64_t File::GetSize() const {
    LARGE_INTEGER size{};
    Check(::GetFileSizeEx(fHandle.get(), &size));
    return size.QuadPart;
}

void File::Read(std::uint64_t offset, std::span<char> bytes) const {
    Check(::SetFilePointerEx(fHandle.get(), {.QuadPart = static_cast<LONGLONG>(offset)}, nullptr, FILE_BEGIN));
    while (!bytes.empty()) {
        DWORD count = 0;
        Check(::ReadFile(fHandle.get(), bytes.data(), GetTransferSize(bytes.size()), &count, nullptr));
        if (count == 0) ThrowError(ERROR_HANDLE_EOF);
        bytes = bytes.subspan(count);
    }
}

std::string File::ReadStart(std::uint64_t maxSize) const {
    std::string bytes(std::min(GetSize(), maxSize), '\0');
    Read(0, bytes);
    return bytes;
}

void File::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD count = 0;
        Check(::WriteFile(fHandle.get(), bytes.data(), GetTransferSize(bytes.size()), &count, nullptr));
        if (count == 0) ThrowError(ERROR_DISK_FULL);
        bytes.remove_prefix(count);
    }
}

void File::Close() {
    Check(::CloseHandle(fHandle.release()));
}

FileView::FileView(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(file != INVALID_HANDLE_VALUE);
    fFile.reset(file);
    LARGE_INTEGER size{};
    Check(::GetFileSizeEx(fFile.get(), &size));
    // An empty file cannot be mapped, and has nothing to change.
    if (size.QuadPart == 0) return;
    fMapping.reset(::CreateFileMappingW(fFile.get(), nullptr, PAGE_READWRITE, 0, 0, nullptr));
    Check(fMapping != nullptr);
    fView.reset(::MapViewOfFile(fMapping.get(), FILE_MAP_WRITE, 0, 0, 0));
    Check(fView != nullptr);
    fBytes = {static_cast<char*>(fView.get()), static_cast<std::size_t>(size.QuadPart)};
}

PendingFile::PendingFile(std::wstring path)
    : fPath(std::move(path)), fDraftPath(MakeDraftPath(fPath)), fFile(fDraftPath, File::Mode::CreateNew) {}

PendingFile::~PendingFile() {
    if (fDraftPath.empty()) return;
    { const File closing = std::move(fFile); }
    ::DeleteFileW(fDraftPath.c_str());
}

void PendingFile::Commit() {
    fFile.Close();
    Check(::MoveFileExW(fDraftPath.c_str(), fPath.c_str(), MOVEFILE_REPLACE_EXISTING));
    fDraftPath.clear();
}

bool MoveFileOver(const std::wstring& from, const std::wstring& path) {
    CheckReplaceable(path);
    if (::MoveFileExW(from.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_NOT_SAME_DEVICE) return false;
    ThrowError(error);
}

void AppendCopy(const std::wstring& path, File& destination, const ProgressSink& progress) {
    const File source{path, File::Mode::Read};
    const std::uint64_t size = source.GetSize();
    std::string band(kCopyBandSize, '\0');
    for (std::uint64_t done = 0; done < size;) {
        band.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBandSize, size - done)));
        source.Read(done, band);
        destination.Append(band);
        done += band.size();
        if (progress) progress(static_cast<double>(done) / static_cast<double>(size));
    }
}

std::wstring GetTemporaryFolder() {
    std::wstring path(::GetTempPathW(0, nullptr), L'\0');
    path.resize(::GetTempPathW(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

}  // namespace StandIn
