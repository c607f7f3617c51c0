/*
 * Runs tonefuse-host.exe for the tests and collects what it prints. The constructor starts it with
 * its output and errors sent to two files in a temporary folder of the object's own. Finish waits
 * for the end and then reads both files, and the destructor ends a program that still runs. Files
 * need no reader while the program writes, so a long output cannot block it as a full pipe would.
 */
#include "tests/host/host_process.h"

#include "core/base/scope_exit.h"
#include "host/session/plugin_library.h"

#include <filesystem>
#include <stdexcept>

namespace StandIn {
namespace {

using OwnedHandle = Owned<HANDLE, ::CloseHandle>;

OwnedHandle CreateInheritedFile(const std::wstring& path) {
    // TRUE makes the handle inheritable; without it the child could not use the handle named in
    // its startup data.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return OwnedHandle{::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_NEW, 0, nullptr)};
}

std::filesystem::path GetTestsFolder() {
    return std::filesystem::path{PluginLibrary::GetDefaultPath()}.parent_path();
}

}  // namespace

std::wstring GetTestedProgramPath() {
    return (GetTestsFolder() / L"tonefuse-host.exe").wstring();
}

std::wstring GetReleaseProgramPath() {
    // Each preset builds in a folder of its own, side by side, with the programs in bin.
    return (GetTestsFolder().parent_path().parent_path() / L"release" / L"bin" / L"tonefuse-host.exe")
        .lexically_normal()
        .wstring();
}

HostProcess::HostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments, const std::wstring& program,
                         const std::wstring& temporaryFolder) {
    if (!std::filesystem::exists(program)) {
        throw std::runtime_error{"tonefuse-host.exe is missing: build its preset first"};
    }
    // Were Wine's desktop started by the child, it would inherit the files and keep them open.
    ::GetDesktopWindow();

    // These handles close when the constructor returns. The child keeps its inherited ones until
    // it ends.
    const OwnedHandle output = CreateInheritedFile(fStreams.GetPath(L"output"));
    const OwnedHandle errors = CreateInheritedFile(fStreams.GetPath(L"errors"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();

    // The first word stands where a program expects its own name. CreateProcessW may write into
    // this buffer, so it must be a string of its own and not a constant.
    std::wstring commandLine = std::wstring{L"tonefuse-host "}.append(arguments);
    // The folder is read here, before TMP changes, and is put back even if the start throws. The
    // child gets a copy of the environment as it starts, so it keeps the changed value.
    const Orvix::ScopeExit restore{[own = GetTemporaryFolder()] { ::SetEnvironmentVariableW(L"TMP", own.c_str()); }};
    ::SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                          folder.GetPath().c_str(), &startup, &started)) {
        throw std::runtime_error{"tonefuse-host.exe did not start: error " + std::to_string(::GetLastError())};
    }
    fProcess.reset(started.hProcess);
    fId = started.dwProcessId;
    ::CloseHandle(started.hThread);
}

HostProcess::~HostProcess() {
    // A wait of 0 ms only asks whether it still runs. TerminateProcess returns before the process
    // is gone, hence the second wait: the files must be closed before fStreams is destroyed.
    if (::WaitForSingleObject(fProcess.get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(fProcess.get(), 1);
        ::WaitForSingleObject(fProcess.get(), INFINITE);
    }
}

HostProcessResult HostProcess::Finish() {
    const HANDLE process = fProcess.get();
    while (::MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        // Empties the queue, because the wait above wakes for new messages and not for those
        // already seen and left there.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process, &exitCode);
    // Read only after the process has ended, when its output is complete.
    return {static_cast<int>(exitCode), fStreams.Read(L"output"), fStreams.Read(L"errors")};
}

HostProcessResult RunHostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                                 const std::wstring& temporaryFolder) {
    return HostProcess{folder, arguments, GetTestedProgramPath(), temporaryFolder}.Finish();
}

}  // namespace StandIn
