#include "core/files/file.h"

#include "core/errors/system_error.h"
#include "core/files/directory.h"
#include "core/platform/win32.h"

#include <utility>

namespace Orvix {
namespace {

void CreateUnlessThere(const std::wstring& path) {
    constexpr DWORD kShareNothing = 0;
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareNothing, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    ThrowLastErrorIfFalse(file != INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
}

}  // namespace

CFile::CFile(const CDirectory& folder, const CStr& name, CreateMissing create) {
    SetPath(folder.GetChildPath(name));
    if (create == CreateMissing::Yes && !CVolEntry::Exists()) CreateUnlessThere(GetWidePath());
    ThrowErrorCodeIfFalse(CVolEntry::IsFile(), ERROR_FILE_NOT_FOUND);
}

CFile CFile::AtPath(std::wstring path) {
    CFile file;
    file.SetPath(std::move(path));
    return file;
}

}  // namespace Orvix
