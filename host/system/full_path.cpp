#include "host/system/full_path.h"

#include "core/platform/win32.h"
#include "host/system/failure.h"
#include "host/system/file_identity.h"
#include "host/system/owned.h"
#include "host/system/text.h"

#include <algorithm>

namespace StandIn {
namespace {

constexpr std::wstring_view kLiteralPrefix = L"\\\\?\\";
constexpr wchar_t kUnixRoot[] = L"\\\\?\\unix";

/// Wine's own way from a Windows path to its Unix one; none outside Wine.
using UnixNameFinder = char*(CDECL*)(const wchar_t* path);

UnixNameFinder GetUnixNameFinder() {
    static const auto finder = reinterpret_cast<UnixNameFinder>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return finder;
}

void FreeUnixName(char* name) {
    ::HeapFree(::GetProcessHeap(), 0, name);
}

/// `final` as a path below kUnixRoot, when Wine can tell one.
std::optional<std::wstring> FindUnixSpelling(const std::wstring& final) {
    const UnixNameFinder finder = GetUnixNameFinder();
    if (!finder) return std::nullopt;
    const Owned<char*, FreeUnixName> unix{finder(final.c_str())};
    if (!unix) return std::nullopt;
    std::wstring path = kUnixRoot + ToUtf16(unix.get());
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

/// Whether one of the names in `folder` leads to `file`.
bool HoldsFile(const std::wstring& folder, const std::optional<FileIdentity>& file) {
    const std::wstring prefix = folder.ends_with(L'\\') ? folder : folder + L'\\';
    if (!file) return false;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((prefix + L'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    const Owned<HANDLE, ::FindClose> searching{search};
    do {
        if (FindFileIdentity(prefix + found.cFileName) == file) return true;
    } while (::FindNextFileW(search, &found));
    return false;
}

}  // namespace

std::wstring GetFullPath(const std::wstring& path) {
    if (path.starts_with(kLiteralPrefix)) return path;
    std::wstring full(::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full.empty() ? path : full;
}

bool IsSameSpelling(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::optional<std::wstring> FindFinalPath(const std::wstring& path) {
    // No access is asked, so that a file held open by another program, or a folder, is told as well.
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE opened =
        ::CreateFileW(path.c_str(), 0, kAnySharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
    const Owned<HANDLE, ::CloseHandle> file{opened};
    std::wstring final(::GetFinalPathNameByHandleW(file.get(), nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
    final.resize(
        ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED));
    if (final.empty()) return std::nullopt;
    return final;
}

std::optional<std::wstring> FindRealPath(const std::wstring& path) {
    const std::optional<std::wstring> final = FindFinalPath(path);
    if (!final || !GetUnixNameFinder()) return final;
    // The final path may have lost the end of a name, and then leads elsewhere or nowhere.
    const std::optional<FileIdentity> file = FindFileIdentity(path);
    // A pipe or a device has no identity to check the spelling by.
    if (!file) return final;
    const std::optional<std::wstring> unix = FindUnixSpelling(*final);
    if (unix && FindFileIdentity(*unix) == file) return unix;
    throw Failure{"a name on its way ends in a dot or a space, which cannot be spelled here; rename it"};
}

std::optional<std::wstring> FindRealParent(const std::wstring& path) {
    const std::optional<std::wstring> final = FindFinalPath(path);
    if (!final) return std::nullopt;
    const auto folderOf = [](std::wstring_view full) {
        std::wstring folder{full.substr(0, full.find_last_of(L'\\'))};
        return folder.ends_with(L':') ? folder + L'\\' : folder;
    };
    try {
        if (const std::optional<std::wstring> real = FindRealPath(path)) return folderOf(*real);
    } catch (const Failure&) {
        // Only the last name may be what was lost: then the final path's folder holds the file.
        const std::optional<std::wstring> folder = FindRealPath(folderOf(*final));
        if (folder && HoldsFile(*folder, FindFileIdentity(path))) return folder;
        throw;
    }
    return std::nullopt;
}

}  // namespace StandIn
