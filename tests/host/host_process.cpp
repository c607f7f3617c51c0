#include "tests/host/host_process.h"

#include "core/base/scope_exit.h"
#include "host/session/plugin_library.h"

#include <filesystem>
#include <stdexcept>

namespace StandIn {
namespace {

using OwnedHandle = Owned<HANDLE, ::CloseHandle>;

OwnedHandle CreateInheritedFile(const std::wstring& path) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return OwnedHandle{::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_NEW, 0, nullptr)};
}

}  // namespace

HostProcessResult RunHostProcess(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                                 const std::wstring& temporaryFolder) {
    // Were Wine's desktop started by the child, it would inherit the files and keep them open.
    ::GetDesktopWindow();

    const Orvix::TemporaryFolder streams;
    const OwnedHandle output = CreateInheritedFile(streams.GetPath(L"output"));
    const OwnedHandle errors = CreateInheritedFile(streams.GetPath(L"errors"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();

    const auto program = std::filesystem::path{PluginLibrary::GetDefaultPath()}.replace_filename(L"tonefuse-host.exe");
    std::wstring commandLine = std::wstring{L"tonefuse-host "}.append(arguments);
    const Orvix::ScopeExit restore{[own = GetTemporaryFolder()] { ::SetEnvironmentVariableW(L"TMP", own.c_str()); }};
    ::SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                          folder.GetPath().c_str(), &startup, &started)) {
        throw std::runtime_error{"tonefuse-host.exe did not start: error " + std::to_string(::GetLastError())};
    }
    const OwnedHandle process{started.hProcess};
    const OwnedHandle thread{started.hThread};

    DWORD exitCode = 0;
    ::WaitForSingleObject(process.get(), INFINITE);
    ::GetExitCodeProcess(process.get(), &exitCode);
    return {static_cast<int>(exitCode), streams.Read(L"output"), streams.Read(L"errors")};
}

}  // namespace StandIn
