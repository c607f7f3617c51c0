#include "host/program/caller_path.h"

#include "core/platform/win32.h"
#include "host/system/full_path.h"
#include "host/system/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace StandIn {
namespace {

/// Wine's way to the Unix file system. Unlike a drive letter, it admits tabs, colons and the like in names.
constexpr std::wstring_view kUnixRoot = L"\\\\?\\unix";
constexpr std::size_t kMaxNameLength = 255;
/// Links that the kernel resolves for the process that opens them, which under Wine is its file server.
constexpr std::array<std::string_view, 6> kOwnProcessPaths = {"/proc/self", "/proc/thread-self", "/dev/fd",
                                                              "/dev/stdin", "/dev/stdout",       "/dev/stderr"};

/// The caller's working folder, when the caller is outside Wine: empty when that folder is gone.
std::optional<std::string> FindUnixFolder() {
    const DWORD size = ::GetEnvironmentVariableW(kUnixFolderVariable, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring folder(size, L'\0');
    folder.resize(::GetEnvironmentVariableW(kUnixFolderVariable, folder.data(), size));
    return ToUtf8(folder);
}

std::wstring ToNative(std::string_view unixPath) {
    std::wstring path{kUnixRoot};
    path += ToUtf16(unixPath);
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

/// The Unix path that a path below kUnixRoot spells.
std::string ToUnix(std::wstring_view native) {
    std::string path = ToUtf8(native.substr(kUnixRoot.size()));
    std::ranges::replace(path, '\\', '/');
    return path;
}

/// Wine would find these in any case, as it finds any name that it does not find as written.
bool IsOwnProcessPath(std::string_view path) {
    return std::ranges::any_of(kOwnProcessPaths, [&](std::string_view own) {
        return std::ranges::equal(path, own, {}, [](unsigned char letter) { return std::tolower(letter); });
    });
}

/// A Unix path as Wine takes it, or why it cannot be one.
struct Resolved {
    std::wstring native;
    std::string fault;
};

/// The folder that ".." after `path` leads to: the parent of where `path` leads. Below kUnixRoot the system resolves
/// neither "." nor "..", and only as text.
std::string GoUp(const std::string& path) {
    const std::wstring native = ToNative(path);
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    // Where nothing is, or no folder, the kernel finds nothing further; nor does what stays.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return path;
    const std::optional<std::wstring> up = FindRealParent(native);
    if (!up || !up->starts_with(kUnixRoot)) return path;
    return ToUnix(*up);
}

Resolved ResolveUnixPath(std::string_view absolute) {
    std::string path;
    try {
        while (!absolute.empty()) {
            const std::string_view name = TakeUntil(absolute, '/');
            if (name == "..") {
                if (!path.empty()) path = GoUp(path);
            } else if (!name.empty() && name != ".") {
                path.append(1, '/').append(name);
                if (IsOwnProcessPath(path)) {
                    return {{}, path + " leads to Wine's own process here, not to yours; give the file's own path"};
                }
            }
        }
    } catch (const Failure& failure) {
        return {{}, failure.what()};
    }
    return {ToNative(path), {}};
}

Resolved Resolve(const std::string& text) {
    if (text.empty()) return {{}, "an empty name is no file; name one"};
    const std::optional<std::string> folder = FindUnixFolder();
    if (!folder) return {ToUtf16(text), {}};
    const std::string absolute = text.starts_with('/') ? text : *folder + '/' + text;
    if (absolute.find('\\') != absolute.npos) {
        return {{},
                "a name with a backslash cannot be passed to Windows programs, which take it for a folder's end; "
                "rename it"};
    }
    if (folder->empty() && !text.starts_with('/')) {
        return {{}, "the working folder no longer exists, so this relative name leads nowhere; give the full path"};
    }
    return ResolveUnixPath(absolute);
}

}  // namespace

std::wstring CallerPath::GetNative() const {
    Resolved resolved = Resolve(text);
    if (!resolved.fault.empty()) throw BadInput{text + ": " + resolved.fault};
    return std::move(resolved.native);
}

void CallerPath::CheckUsable() const {
    GetNative();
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
