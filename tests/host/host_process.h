#pragma once

#include "core/platform/win32.h"
#include "host/system/file.h"
#include "host/system/owned.h"
#include "tests/support/temporary_folder.h"

#include <string>

namespace StandIn {

struct HostProcessResult {
    int exitCode;
    std::string output;
    std::string errors;
};

/// The program of this build, beside the tests, as a test runs it by default.
std::wstring GetTestedProgramPath();
/// The program of the release build, as users get it, with its own plug-in beside it.
std::wstring GetReleaseProgramPath();

/// tonefuse-host.exe while it runs, with `folder` as its working folder. Ended, if it still runs, with the object.
class HostProcess {
public:
    HostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                const std::wstring& program = GetTestedProgramPath(),
                const std::wstring& temporaryFolder = GetTemporaryFolder());
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess();

    DWORD GetId() const { return fId; }
    HANDLE GetHandle() const { return fProcess.get(); }

    /// Waits for its end while this thread handles its messages, so that a UserScript goes on meanwhile.
    HostProcessResult Finish();

private:
    using OwnedHandle = Owned<HANDLE, ::CloseHandle>;

    const Orvix::TemporaryFolder fStreams;
    OwnedHandle fProcess;
    DWORD fId = 0;
};

/// Runs tonefuse-host.exe to its end, with `folder` as its working folder.
HostProcessResult RunHostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                                 const std::wstring& temporaryFolder = GetTemporaryFolder());

}  // namespace StandIn
