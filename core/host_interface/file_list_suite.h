#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

struct FileListSuite {
    static constexpr char kName[] = "Lumetra GetFileList Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 6;

    UnusedProc unused0[3]{};
    /// Shows the page at a UTF-8 URL to the user.
    Proc<Result(const char* url)> browseUrl{};
    UnusedProc unused4[9]{};
    /// An existing folder's full path in UTF-8, ending in a backslash. The text stays the host's until the run ends.
    Proc<Result(const char** path)> getTemporaryFolder{};
    /// The free bytes of that folder's volume.
    Proc<Result(std::int64_t* byteCount)> getFreeSpace{};
};
static_assert(offsetof(FileListSuite, browseUrl) == ProcOffset(3));
static_assert(offsetof(FileListSuite, getTemporaryFolder) == ProcOffset(13));
static_assert(offsetof(FileListSuite, getFreeSpace) == ProcOffset(14));

}  // namespace Lumetra
