#include "host/system/file.h"

#include "host/system/failure.h"
#include "host/system/full_path.h"
#include "host/system/text.h"
#include "host/system/write_target.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

constexpr std::size_t kMaxTransfer = 1 << 30;
constexpr std::size_t kCopyBandSize = 1 << 20;
/// How long a file that replaces another waits for other programs that have that one open for a moment, as runs
/// beside this one do to tell which file it is, or that are replacing it themselves. Past that, it is in use.
constexpr auto kMaxReplaceWait = std::chrono::milliseconds{400};
constexpr auto kFirstReplacePause = std::chrono::milliseconds{1};
constexpr auto kLongestReplacePause = std::chrono::milliseconds{20};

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

/// A failure of a system call, which some callers tell by its error.
class SystemFailure : public Failure {
public:
    explicit SystemFailure(DWORD error) : Failure(DescribeError(error)), fError(error) {}

    DWORD GetError() const { return fError; }

private:
    DWORD fError;
};

[[noreturn]] void ThrowError(DWORD error) {
    throw SystemFailure{error};
}

void Check(BOOL succeeded) {
    if (!succeeded) ThrowError(::GetLastError());
}

DWORD GetTransferSize(std::size_t remaining) {
    return static_cast<DWORD>(std::min(remaining, kMaxTransfer));
}

/// Throws for a path that a file could not replace: a folder or a read-only file, which a move would not refuse.
/// That is no SystemFailure, so that nobody waits for it to pass.
void CheckReplaceable(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        throw Failure{DescribeError(ERROR_ACCESS_DENIED)};
    }
}

/// Whether a move over a file that failed so may succeed a moment later. Wine refuses to replace a file while any
/// handle to it is open, whatever it shares; Windows while one is open without sharing delete, or while the file is
/// itself being replaced or deleted.
bool MayBeMomentary(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

/// Answers what `replace` does, a file at `path` moved over by it; tries again, for a while, when it fails as another
/// program's moment with that file would make it fail. Each try checks first that the file there could be replaced
/// at all, so that a folder or a read-only file is refused at once.
template <typename Replace>
auto ReplaceWhenFree(const std::wstring& path, const Replace& replace) {
    const auto end = std::chrono::steady_clock::now() + kMaxReplaceWait;
    for (auto pause = kFirstReplacePause;; pause = std::min(2 * pause, kLongestReplacePause)) {
        CheckReplaceable(path);
        try {
            return replace();
        } catch (const SystemFailure& failure) {
            if (!MayBeMomentary(failure.GetError()) || std::chrono::steady_clock::now() + pause > end) throw;
        }
        std::this_thread::sleep_for(pause);
    }
}

constexpr wchar_t kDraftEnd[] = L".tonefuse-draft";
/// The most that file systems take for one name, in UTF-8 bytes as Unix counts them.
constexpr std::size_t kMaxNameBytes = 255;
/// Another system that writes into the same folder may have used a name already: its process ids are its own.
constexpr int kMaxDraftAttempts = 100;

std::wstring GetFolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

/// ".out.png.1234-1.tonefuse-draft": the process's id and its count of drafts make the name one that no other live
/// process of the system uses, and that none used before it in this process. It must be: a draft that goes on closing
/// keeps its name until the last handle to it closes, and meanwhile no program can open or create a file of that
/// name. The target's name is shortened to fit.
std::wstring MakeDraftName(std::wstring target) {
    static std::atomic<unsigned> counter{0};
    const std::wstring end =
        L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + kDraftEnd;
    while (!target.empty() && ToUtf8(L"." + target + end).size() > kMaxNameBytes) {
        target.pop_back();
        if (!target.empty() && IS_HIGH_SURROGATE(target.back())) target.pop_back();
    }
    return L"." + target + end;
}

/// The form of a full path that a file's handle is renamed to.
std::wstring GetSystemPath(const std::wstring& path) {
    const std::wstring full = GetFullPath(path);
    constexpr std::wstring_view kLocalPrefix = L"\\\\?\\";
    constexpr std::wstring_view kSharePrefix = L"\\\\";
    if (full.starts_with(kLocalPrefix)) return L"\\??\\" + full.substr(kLocalPrefix.size());
    if (full.starts_with(kSharePrefix)) return L"\\??\\UNC\\" + full.substr(kSharePrefix.size());
    return L"\\??\\" + full;
}

/// A new draft beside `path`, which goes when it is closed. Throws for a path that a file could not replace.
/// Nothing else in the folder is touched: a draft of a run that was killed went with the run, and a file of the same
/// pattern may be anybody's.
File CreateDraft(const std::wstring& path) {
    CheckReplaceable(path);
    const std::wstring folder = GetFolderOf(path);
    const std::wstring target = path.substr(folder.size());
    for (int attempt = 1;; ++attempt) {
        const std::wstring draftPath = folder + MakeDraftName(target);
        try {
            File draft{draftPath, File::Mode::CreateDraft};
            try {
                draft.SetDeletedOnClose(true);
            } catch (const Failure&) {
                draft.Close();
                ::DeleteFileW(draftPath.c_str());
                throw;
            }
            return draft;
        } catch (const SystemFailure& failure) {
            if (failure.GetError() != ERROR_FILE_EXISTS || attempt == kMaxDraftAttempts) throw;
        }
    }
}

}  // namespace

File::File(const std::wstring& path, Mode mode) {
    const DWORD access = mode == Mode::Read          ? GENERIC_READ
                         : mode == Mode::CreateDraft ? GENERIC_WRITE | DELETE
                                                     : GENERIC_WRITE;
    const DWORD disposition = mode == Mode::Read ? OPEN_EXISTING : mode == Mode::Overwrite ? CREATE_ALWAYS : CREATE_NEW;
    // A file that is read may be another run's result, which that run must be able to replace meanwhile.
    const DWORD sharing = mode == Mode::Read ? FILE_SHARE_READ | FILE_SHARE_DELETE : FILE_SHARE_READ;
    const HANDLE handle =
        ::CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(handle != INVALID_HANDLE_VALUE);
    fHandle.reset(handle);
    // A pipe would be read as far as its writer got, if at all.
    if (mode == Mode::Read && ::GetFileType(handle) != FILE_TYPE_DISK) {
        throw Failure{kNotADiskFileText};
    }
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

void File::SetDeletedOnClose(bool isDeleted) {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = isDeleted};
    Check(::SetFileInformationByHandle(fHandle.get(), FileDispositionInfo, &disposition, sizeof disposition));
}

void File::RenameOver(const std::wstring& path) {
    const std::wstring name = GetSystemPath(path);
    const std::size_t nameBytes = name.size() * sizeof(wchar_t);
    std::vector<std::byte> record(offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
    auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(record.data());
    rename->ReplaceIfExists = TRUE;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::ranges::copy(name, rename->FileName);
    Check(::SetFileInformationByHandle(fHandle.get(), FileRenameInfo, rename, static_cast<DWORD>(record.size())));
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

PendingFile::PendingFile(const std::wstring& path) : fPath(FindWriteTarget(path)), fFile(CreateDraft(fPath)) {}

// The draft, still to be deleted when closed, goes with its File.
PendingFile::~PendingFile() = default;

/// Renamed while it is open, so that no other program can take it for a dead draft on the way.
void PendingFile::Commit() {
    CheckReplaceable(fPath);
    fFile.SetDeletedOnClose(false);
    try {
        ReplaceWhenFree(fPath, [&] { fFile.RenameOver(fPath); });
    } catch (const Failure&) {
        fFile.SetDeletedOnClose(true);
        throw;
    }
    fFile.Close();
}

bool MoveFileOver(const std::wstring& from, const std::wstring& path) {
    CheckReplaceable(path);
    const std::wstring target = FindWriteTarget(path);
    return ReplaceWhenFree(path, [&] {
        if (::MoveFileExW(from.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        const DWORD error = ::GetLastError();
        if (error == ERROR_NOT_SAME_DEVICE) return false;
        ThrowError(error);
    });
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
