#include "core/files/vol_entry.h"

#include "core/errors/system_error.h"
#include "core/files/directory.h"
#include "core/files/path.h"
#include "core/files/volume.h"
#include "core/platform/win32.h"

#include <shellapi.h>

#include <climits>
#include <utility>

namespace Orvix {
namespace {

enum class Found { Nothing, File, Folder };

Found LookAt(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Found::Nothing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? Found::Folder : Found::File;
}

std::uint64_t ToInteger(FILETIME time) {
    return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
}

bool IsPrintableAscii(wchar_t character) {
    return character >= L' ' && character <= L'~';
}

}  // namespace

CVolEntry::CVolEntry(const CStr& path) : CVolEntry(CVolEntryFromPath(path)) {
    if (fPath.empty()) throw CSystemError{ERROR_FILE_NOT_FOUND};
}

CVolEntry CVolEntry::CVolEntryFromPath(const CStr& path) {
    const CVolEntry entry = AtPath(path.Localized().ToStdWString());
    return entry.Exists() ? entry : CVolEntry{};
}

CVolEntry CVolEntry::AtPath(std::wstring path) {
    CVolEntry entry;
    entry.SetPath(std::move(path));
    return entry;
}

void CVolEntry::SetPath(std::wstring path) {
    fPath = SlashesToBackslashes(std::move(path));
}

bool CVolEntry::Exists() const {
    return LookAt(fPath) != Found::Nothing;
}

bool CVolEntry::IsFile() const {
    return LookAt(fPath) == Found::File;
}

bool CVolEntry::IsDirectory() const {
    return LookAt(fPath) == Found::Folder;
}

CStr CVolEntry::GetPath() const {
    return CStr::CStrFromStdWString(fPath);
}

std::wstring CVolEntry::GetWideName() const {
    const PathParts parts = SplitPath(fPath);
    if (std::wstring name = parts.GetFullName(); !name.empty()) return name;
    if (!parts.folders.empty()) return SplitPath(RemoveTrailingBackslash(fPath)).GetFullName();
    if (!parts.root.empty()) return CVolume{*this}.GetLabel().ToStdWString();
    return {};
}

CStr CVolEntry::GetName() const {
    return CStr::CStrFromStdWString(GetWideName());
}

CStr CVolEntry::GetBaseName() const {
    return CStr::CStrFromStdWString(SplitPath(GetWideName()).name);
}

CStr CVolEntry::GetExtension() const {
    const std::wstring name = GetWideName();
    const std::wstring_view dotted = SplitPath(name).extension;
    return dotted.empty() ? CStr{} : CStr::CStrFromStdWString(dotted.substr(1));
}

FourCharCode CVolEntry::GetExtensionCode() const {
    const std::wstring extension = GetExtension().ToStdWString();
    if (extension.size() > sizeof(FourCharCode)) return 0;

    FourCharCode code = 0;
    for (std::size_t place = 0; place < sizeof code; ++place) {
        code <<= CHAR_BIT;
        if (place < extension.size() && IsPrintableAscii(extension[place])) code |= extension[place];
    }
    return code;
}

int CVolEntry::GetDepth() const {
    return ClimbPath(fPath, INT_MAX).levels;
}

CDirectory CVolEntry::GetParent() const {
    return CDirectory::CDirectoryUp(*this, 1);
}

EntryTimes CVolEntry::GetTimes() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(fPath.c_str(), GetFileExInfoStandard, &data)) return {};
    return {.creation = ToInteger(data.ftCreationTime),
            .modification = ToInteger(data.ftLastWriteTime),
            .access = ToInteger(data.ftLastAccessTime)};
}

void CVolEntry::RevealInShell() const {
    // No file's name holds a quote, and one would end the argument early.
    if (fPath.find(L'"') != std::wstring::npos) throw CSystemError{ERROR_INVALID_NAME};
    const std::wstring parameters = L"/n, /e, /select, \"" + fPath + L'"';
    ::ShellExecuteW(::GetDesktopWindow(), L"open", L"explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void CVolEntry::Delete() const {
    if (IsDirectory()) {
        CDirectory::CDirectoryFromEntry(*this).DeleteTree();
    } else {
        ThrowLastErrorIfFalse(::DeleteFileW(fPath.c_str()));
    }
}

}  // namespace Orvix
