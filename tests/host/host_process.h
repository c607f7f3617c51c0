#pragma once

#include "host/system/file.h"
#include "tests/support/temporary_folder.h"

#include <string>

namespace StandIn {

struct HostProcessResult {
    int exitCode;
    std::string output;
    std::string errors;
};

/// Runs tonefuse-host.exe to its end, with `folder` as its working folder.
HostProcessResult RunHostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                                 const std::wstring& temporaryFolder = GetTemporaryFolder());

}  // namespace StandIn
