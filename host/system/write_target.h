#pragma once

#include <string>

namespace StandIn {

/// Where a file written at `path` lands: the file that a symbolic link there leads to, so that the link is written
/// through and stays; else `path` itself. Throws Failure for a path at which no file can be written: a pipe or a
/// device, or a link that leads to no file or to itself, which a plain file would replace.
std::wstring FindWriteTarget(const std::wstring& path);

}  // namespace StandIn
