/*
 * Converts paths between the host's forms and Windows', and wraps the host's services for the
 * temporary folder, free space and the browser. Paths from the host arrive as UTF-8 and pass a
 * length check; those going to it travel as UTF-16 in a host handle. GetCanonicalPath joins both
 * directions, by way of a descriptor.
 */
#include "engine/files/host_files.h"

#include "core/errors/system_error.h"
#include "core/files/path.h"
#include "core/host_interface/file_list_suite.h"
#include "core/text/utf8.h"
#include "engine/files/native_paths.h"
#include "engine/scripting/action_descriptor.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace Project {

using namespace Orvix;
using Lumetra::FileListSuite;

namespace {

/// In bytes of UTF-8, the terminator included.
constexpr std::size_t kHostPathCapacity = 300;
constexpr Lumetra::Result kResult_NoHandle = -1;
constexpr Lumetra::Code kKey_File = 'File';

}  // namespace

void CheckFitsHostPath(const CStr& path) {
    // Strictly less, to leave room for the terminator: 299 bytes pass and 300 throw.
    ThrowErrorCodeIfFalse(path.GetBytes().size() < kHostPathCapacity, ERROR_FILENAME_EXCED_RANGE);
}

void DeleteHostFile(const CStr& path) noexcept {
    // A character takes no more units of UTF-16 than bytes of UTF-8, and the zeros after the path terminate it.
    std::array<wchar_t, kHostPathCapacity> units{};
    const std::string_view bytes = path.GetBytes();
    // Being noexcept, this gives up on a path that is too long, where CheckFitsHostPath would
    // throw.
    if (bytes.size() >= units.size()) return;
    UTF8ToUTF16(bytes, std::span{units}.first(bytes.size()));
    ::DeleteFileW(units.data());
}

CStr HostPathToNativePath(std::string_view path) {
    std::string bytes{path};
    // A match at 1 also proves that there is a first character. Only a lower-case drive letter
    // changes: "c:\Temp" becomes "C:\Temp".
    if (bytes.find(":\\") == 1 && 'a' <= bytes[0] && bytes[0] <= 'z') bytes[0] += 'A' - 'a';
    const CStr native = CStr::CStrFromUTF8(bytes);
    CheckFitsHostPath(native);
    return native;
}

UniqueHostHandle NativePathToHandle(const CStr& path) {
    if (const Lumetra::Result result = CheckPathExists(path)) throw CLumetraError{result};

    const std::wstring units = path.ToStdWString();
    // The terminator is copied too: "C:\a" takes five units, or 10 bytes.
    const std::span terminated{units.c_str(), units.size() + 1};
    const auto& suite = GetSuite<Lumetra::HandleSuite>();
    UniqueHostHandle handle{suite.make(static_cast<std::int32_t>(terminated.size_bytes()))};
    void* const memory = handle ? suite.lock(handle.get()) : nullptr;
    // Reached when either the allocation or the lock fails; a handle already made is released by
    // its owner.
    if (!memory) throw CLumetraError{kResult_NoHandle};

    std::ranges::copy(terminated, static_cast<wchar_t*>(memory));
    // The memory pointer must not be used after this, and the caller gets the handle unlocked.
    suite.unlock(handle.get());
    return handle;
}

CStr GetCanonicalPath(const CStr& path) {
    PActionDescriptor descriptor;
    // The temporary handle lives until PutPath has returned, and is then released.
    descriptor.PutPath(kKey_File, NativePathToHandle(path).get());
    return descriptor.GetUnicodeText(kKey_File);
}

CDirectory GetHostTempFolder() {
    const char* const path = AskSuite<const char*>(&FileListSuite::getTemporaryFolder);
    // A null from the host is treated as an empty path, because a string_view cannot be made from
    // null.
    return CDirectory::AtPath(HostPathToNativePath(path ? path : "").ToStdWString());
}

std::int64_t GetTempVolumeFreeSpace() {
    return AskSuite<std::int64_t>(&FileListSuite::getFreeSpace);
}

void BrowseFileUrl(const CStr& path, const CStr& relativeName) {
    constexpr int kLevelsUp = 3;

    const CStr folder = CStr::CStrFromStdWString(ClimbPath(path.ToStdWString(), kLevelsUp).path);
    std::string url{("file:///" + folder + relativeName).GetBytes()};
    // Runs over the whole URL, so relativeName may use backslashes as well.
    std::ranges::replace(url, '\\', '/');
    CallSuite(&FileListSuite::browseUrl, url.c_str());
}

}  // namespace Project
