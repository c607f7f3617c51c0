// Questions about paths and folders that need no help from the host.
#pragma once

#include "core/files/directory.h"
#include "core/host_interface/types.h"

#include <vector>

namespace Project {

/// What follows the last backslash.
Orvix::CStr GetFileName(const Orvix::CStr& path);
/// The same, up to its last dot.
Orvix::CStr GetFileNameWithoutExtension(const Orvix::CStr& path);

/// No error when a file or a folder is there, else file not found.
Lumetra::Result CheckPathExists(const Orvix::CStr& path);
bool IsFolder(const Orvix::CStr& path);
/// A folder that is not marked read-only.
bool IsWritableFolder(const Orvix::CStr& path);

/// The paths of all in the folder but its folders. Throws CSystemError, for a missing folder too.
std::vector<Orvix::CStr> ListFiles(const Orvix::CDirectory& folder);
/// Those among them that hold toning presets.
std::vector<Orvix::CStr> ListPresetFiles(const Orvix::CDirectory& folder);

}  // namespace Project
