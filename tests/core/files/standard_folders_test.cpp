/*
 * Compares the standard folders with what the environment variables say, then tests the helper
 * that fetches a path of any length from a system call. The second test needs no real folder,
 * since lambdas play the system call.
 */
#include "core/files/standard_folders.h"

#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Orvix {
namespace {

TEST(StandardFolders, AgreeWithTheEnvironment) {
    const struct {
        FolderKind kind;
        const wchar_t* variable;
        // What follows the variable's value in the expected path. It ends in a backslash, as
        // folder paths here do.
        const wchar_t* rest;
    } cases[] = {
        {FolderKind::Windows, L"SystemRoot", LR"(\)"},
        {FolderKind::System, L"SystemRoot", LR"(\system32\)"},
        {FolderKind::Temporary, L"TMP", LR"(\)"},
        {FolderKind::Desktop, L"USERPROFILE", LR"(\Desktop\)"},
        {FolderKind::Documents, L"USERPROFILE", LR"(\Documents\)"},
        {FolderKind::RoamingAppData, L"APPDATA", LR"(\)"},
        {FolderKind::LocalAppData, L"LOCALAPPDATA", LR"(\)"},
        {FolderKind::CommonAppData, L"ProgramData", LR"(\)"},
        {FolderKind::ProgramFiles, L"ProgramFiles", LR"(\)"},
        {FolderKind::CommonProgramFiles, L"CommonProgramFiles", LR"(\)"},
        {FolderKind::ProgramFiles32, L"ProgramFiles(x86)", LR"(\)"},
        {FolderKind::CommonProgramFiles32, L"CommonProgramFiles(x86)", LR"(\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.variable));
        const wchar_t* value = ::_wgetenv(c.variable);
        // Fatal, because a string cannot be built from a null pointer.
        ASSERT_TRUE(value);
        EXPECT_EQ(GetStandardFolderPath(c.kind), std::wstring{value} + c.rest);
    }

    constexpr int kNoSuchFolder = 0xFE;
    EXPECT_EQ(SystemErrorOf([] { GetSpecialFolderPath(kNoSuchFolder, CreateMissing::No); }), ERROR_PATH_NOT_FOUND);
}

TEST(StandardFolders, ALongPathComesWhole) {
    // MAX_PATH is 260, so these lengths sit at that size, just past it and far beyond it.
    for (const DWORD length : {260, 261, 5000}) {
        const std::wstring path(length, L'p');
        // Behaves like calls that report the size they need, terminator included. For 260
        // characters and a capacity of 260 it writes nothing and answers 261.
        const auto answersTheNeededSize = [&](wchar_t* buffer, DWORD capacity) {
            return length < capacity ? static_cast<DWORD>(path.copy(buffer, length)) : length + 1;
        };
        // Behaves like calls that fill the buffer and answer its capacity, so a full buffer may
        // mean a cut path and has to be tried again larger.
        const auto cutsOff = [&](wchar_t* buffer, DWORD capacity) {
            return static_cast<DWORD>(path.copy(buffer, capacity));
        };
        EXPECT_EQ(FetchSystemPath(answersTheNeededSize), path);
        EXPECT_EQ(FetchSystemPath(cutsOff), path);
    }

    // Zero means failure, and the last error is what the caller must get.
    const auto fails = [](wchar_t*, DWORD) -> DWORD {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    };
    EXPECT_EQ(SystemErrorOf([&] { FetchSystemPath(fails); }), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace Orvix
