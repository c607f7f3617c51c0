#include "core/platform/win32.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"
#include "host/system/text.h"

namespace StandIn {
namespace {

using Lumetra::Result;

/// The stand-in opens nothing on the user's desktop.
Result BrowseUrl(const char*) {
    return Serve("fileList.browseUrl", [](SuiteState&) { throw Refusal{Lumetra::kResult_OpenFailed}; });
}

Result GetTemporaryFolder(const char** path) {
    return Serve("fileList.getTemporaryFolder",
                 [&](SuiteState& state) { Require(path) = state.temporaryFolder.c_str(); });
}

std::int64_t MeasureFreeSpace(const std::string& folder) {
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(ToUtf16(folder).c_str(), &available, nullptr, nullptr)) {
        throw Refusal{Lumetra::kResult_FileNotFound};
    }
    return static_cast<std::int64_t>(available.QuadPart);
}

Result GetFreeSpace(std::int64_t* byteCount) {
    return Serve("fileList.getFreeSpace", [&](SuiteState& state) {
        Require(byteCount) = state.freeSpace ? *state.freeSpace : MeasureFreeSpace(state.temporaryFolder);
    });
}

}  // namespace

constinit const Lumetra::FileListSuite kFileListSuite{
    .browseUrl = BrowseUrl, .getTemporaryFolder = GetTemporaryFolder, .getFreeSpace = GetFreeSpace};

}  // namespace StandIn
