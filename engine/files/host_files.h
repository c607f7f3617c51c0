// Paths on their way from and to the host. What the host refuses is thrown as a CLumetraError.
#pragma once

#include "core/files/directory.h"
#include "engine/scripting/host_handle.h"

#include <cstdint>
#include <string_view>

namespace Project {

/// Throws CSystemError for a path that is longer than the host takes.
void CheckFitsHostPath(const Orvix::CStr& path);
/// Takes UTF-8, and makes a drive's letter upper case. Throws as CheckFitsHostPath does.
Orvix::CStr HostPathToNativePath(std::string_view path);
/// Deletes a file whose path CheckFitsHostPath has let through. It allocates nothing, so that it also works when memory
/// has run out; a path that does not fit is left alone.
void DeleteHostFile(const Orvix::CStr& path) noexcept;
/// A text handle that names something that exists.
UniqueHostHandle NativePathToHandle(const Orvix::CStr& path);
/// The host's own spelling of the path of something that exists.
Orvix::CStr GetCanonicalPath(const Orvix::CStr& path);

Orvix::CDirectory GetHostTempFolder();
std::int64_t GetTempVolumeFreeSpace();

/// Has the host show the page that `relativeName` names in the folder three levels above `path`.
void BrowseFileUrl(const Orvix::CStr& path, const Orvix::CStr& relativeName);

}  // namespace Project
