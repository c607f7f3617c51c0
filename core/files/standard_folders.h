// Where the system keeps things. Every folder's path ends with a backslash; a failure throws CSystemError.
#pragma once

#include "core/files/create_missing.h"
#include "core/platform/win32.h"

#include <functional>
#include <string>

namespace Orvix {

enum class FolderKind {
    Current,
    System,
    Temporary,
    Windows,
    // These are created when they are missing.
    Desktop,
    Documents,
    RoamingAppData,
    LocalAppData,
    CommonAppData,
    ProgramFiles,
    CommonProgramFiles,
    ProgramFiles32,
    CommonProgramFiles32,
};

std::wstring GetStandardFolderPath(FolderKind kind);

std::wstring GetCurrentDirectoryPath();
std::wstring GetWindowsDirectoryPath();
std::wstring GetSystemDirectoryPath();
std::wstring GetTempDirectoryPath();
/// `folder` is a CSIDL_ number. Throws ERROR_PATH_NOT_FOUND.
std::wstring GetSpecialFolderPath(int folder, CreateMissing create);

/// Calls one of the system's functions that fill a buffer with a path, with larger buffers until the path fits.
/// `query` answers the path's length, 0 for a failure, or at least `capacity` when the buffer is too small.
std::wstring FetchSystemPath(const std::function<DWORD(wchar_t* buffer, DWORD capacity)>& query);

}  // namespace Orvix
