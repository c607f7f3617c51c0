#include "host/program/caller_path.h"

#include "core/platform/win32.h"
#include "host/system/text.h"

#include <algorithm>

namespace StandIn {
namespace {

/// Wine's way to the Unix file system. Unlike a drive letter, it admits tabs, colons and the like in names.
constexpr wchar_t kUnixRoot[] = L"\\\\?\\unix";
constexpr std::size_t kMaxNameLength = 255;

std::string GetUnixFolder() {
    std::wstring folder(::GetEnvironmentVariableW(kUnixFolderVariable, nullptr, 0), L'\0');
    folder.resize(::GetEnvironmentVariableW(kUnixFolderVariable, folder.data(), static_cast<DWORD>(folder.size())));
    return ToUtf8(folder);
}

/// Below kUnixRoot the system resolves neither "." nor "..".
std::wstring ConvertUnixPath(std::string_view absolute) {
    std::string path;
    while (!absolute.empty()) {
        const std::string_view name = TakeUntil(absolute, '/');
        if (name == "..") {
            if (!path.empty()) path.erase(path.rfind('\\'));
        } else if (!name.empty() && name != ".") {
            path.append(1, '\\').append(name);
        }
    }
    return kUnixRoot + ToUtf16(path);
}

}  // namespace

std::wstring CallerPath::GetNative() const {
    const std::string folder = GetUnixFolder();
    if (folder.empty()) return ToUtf16(text);
    return ConvertUnixPath(text.starts_with('/') ? text : folder + '/' + text);
}

bool CallerPath::HasOverlongName() const {
    const std::wstring native = GetNative();
    const bool isUnix = native.starts_with(kUnixRoot);
    for (std::size_t start = 0; start <= native.size();) {
        const std::size_t end = std::min(native.find_first_of(L"\\/", start), native.size());
        const std::wstring_view name = std::wstring_view{native}.substr(start, end - start);
        if ((isUnix ? ToUtf8(name).size() : name.size()) > kMaxNameLength) return true;
        start = end + 1;
    }
    return false;
}

std::string CallerPath::GetFileName() const {
    return text.substr(text.find_last_of("\\/") + 1);
}

}  // namespace StandIn
