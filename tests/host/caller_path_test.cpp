#include "host/program/caller_path.h"

#include "core/platform/win32.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

TEST(CallerPath, ResolvesUnixPathsAgainstTheCallersFolder) {
    ::SetEnvironmentVariableW(kUnixFolderVariable, L"/photos/2 ö");
    EXPECT_EQ(CallerPath{"./12:30\t.jpg"}.GetNative(), L"\\\\?\\unix\\photos\\2 ö\\12:30\t.jpg");
    EXPECT_EQ(CallerPath{"../a//b.jpg"}.GetNative(), L"\\\\?\\unix\\photos\\a\\b.jpg");
    EXPECT_EQ(CallerPath{"/../b.jpg"}.GetNative(), L"\\\\?\\unix\\b.jpg");

    ::SetEnvironmentVariableW(kUnixFolderVariable, nullptr);
    EXPECT_EQ(CallerPath{"..\\b.jpg"}.GetNative(), L"..\\b.jpg");
}

}  // namespace
}  // namespace StandIn
