/*
 * Checks how a path given by the caller turns into the native path that Windows calls take, and
 * which Unix names are refused. The environment variable kUnixFolderVariable steers it: with a
 * folder there, paths are read as Unix paths, and without the variable they pass through
 * unchanged. The variable belongs to the whole process, so each test removes it at its end.
 */
#include "host/program/caller_path.h"

#include "core/platform/win32.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

TEST(CallerPath, ResolvesUnixPathsAgainstTheCallersFolder) {
    ::SetEnvironmentVariableW(kUnixFolderVariable, L"/photos/2 ö");
    EXPECT_EQ(CallerPath{"./12:30\t.jpg"}.GetNative(), L"\\\\?\\unix\\photos\\2 ö\\12:30\t.jpg");
    // The folder is not there, so the kernel would find nothing above it, and nothing is found in its place.
    EXPECT_EQ(CallerPath{"../a//b.jpg"}.GetNative(), L"\\\\?\\unix\\photos\\2 ö\\a\\b.jpg");
    // The parent of the root is the root itself, so the leading .. drops out.
    EXPECT_EQ(CallerPath{"/../b.jpg"}.GetNative(), L"\\\\?\\unix\\b.jpg");

    ::SetEnvironmentVariableW(kUnixFolderVariable, nullptr);
    EXPECT_EQ(CallerPath{"..\\b.jpg"}.GetNative(), L"..\\b.jpg");
}

TEST(CallerPath, RefusesUnixNamesThatWouldLeadElsewhere) {
    // The check has to see the joined path: fd/3 is refused only because the folder is /dev. Dots
    // are dropped and case is ignored before the comparison, so /proc/./thread-self and /PROC/Self
    // are caught too.
    const struct {
        const wchar_t* folder;
        const char* path;
        const char* why;
    } cases[] = {
        {L"/photos", "x\\y.png", "a name with a backslash"},
        {L"/photos", "/proc/self/cwd/x.png", "/proc/self leads to Wine's own process"},
        {L"/photos", "/proc/./thread-self/cwd/x.png", "/proc/thread-self leads"},
        {L"/photos", "/PROC/Self/cwd/x.png", "/PROC/Self leads"},
        {L"/a\\b", "x.png", "a name with a backslash"},
        {L"/dev", "fd/3", "/dev/fd leads"},
        {L"/photos", "", "an empty name"},
        {L"", "x.png", "the working folder no longer exists"},
        {L"", "./x.png", "the working folder no longer exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ::SetEnvironmentVariableW(kUnixFolderVariable, c.folder);
        try {
            CallerPath{c.path}.CheckUsable();
            ADD_FAILURE() << "accepted";
        } catch (const BadInput& error) {
            // The message must open with the path as the caller wrote it, not its native form. The
            // reason need only be the start of what follows.
            EXPECT_TRUE(std::string_view{error.what()}.starts_with(std::string{c.path} + ": " + c.why)) << error.what();
        }
    }
    // A full path needs no working folder.
    EXPECT_EQ(CallerPath{"/photos/x.png"}.GetNative(), L"\\\\?\\unix\\photos\\x.png");
    ::SetEnvironmentVariableW(kUnixFolderVariable, nullptr);
}

}  // namespace
}  // namespace StandIn
