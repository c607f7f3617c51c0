/*
 * Checks, on text alone and without touching the disk, how a path is split into parts and how far
 * one can climb from it. Both tests are tables that cover drive roots, network shares, rooted and
 * relative paths and the empty path.
 */
#include "core/files/path.h"

#include <gtest/gtest.h>

#include <climits>

namespace Orvix {
namespace {

TEST(Path, SplitsIntoRootFoldersNameAndExtension) {
    // The parts keep their separators: the root and folders end in a backslash, the extension
    // starts with its dot. A share counts as a root only with its closing backslash.
    const PathParts cases[] = {
        {LR"(C:\)", LR"(dir\sub\)", L"file", L".txt"},
        {LR"(C:\)", L"", L"archive.tar", L".gz"},
        {LR"(C:\)", LR"(dir\)", L"", L""},
        {L"C:", L"", L"file", L"."},
        {LR"(\\srv\share\)", LR"(a.b\)", L"c", L""},
        {LR"(\\srv.net\share\)", L"", L"", L""},
        {L"", LR"(\\srv\)", L"share", L""},
        {L"", LR"(\dir\)", L"", L".hidden"},
        {L"", L"", L".hidden", L""},
        {L"", L"", L"", L""},
    };
    for (const PathParts& expected : cases) {
        // The input is the expected parts joined again, so splitting must lose no character.
        const std::wstring path = std::wstring{expected.root}.append(expected.folders) + expected.GetFullName();
        SCOPED_TRACE(testing::PrintToString(path));
        const PathParts parts = SplitPath(path);
        EXPECT_EQ(parts.root, expected.root);
        EXPECT_EQ(parts.folders, expected.folders);
        EXPECT_EQ(parts.name, expected.name);
        EXPECT_EQ(parts.extension, expected.extension);
    }
}

TEST(Path, ClimbingEndsAtTheTopOfEveryKindOfPath) {
    const struct {
        const wchar_t* path;
        int asked;
        const wchar_t* reached;
        int climbed;
    } cases[] = {
        {LR"(C:\a\b\file)", 1, LR"(C:\a\b\)", 1},
        {LR"(C:\a\b\)", 1, LR"(C:\a\)", 1},
        {LR"(C:\a\b\c.txt)", 5, LR"(C:\)", 3},
        {LR"(C:\a\)", 0, LR"(C:\a\)", 0},
        {LR"(C:\)", 1, LR"(C:\)", 0},
        {L"C:", 1, L"C:", 0},
        {LR"(\\srv\share\a\b)", INT_MAX, LR"(\\srv\share\)", 2},
        {LR"(\a\b)", INT_MAX, LR"(\)", 2},
        {LR"(relative\file)", INT_MAX, LR"(relative\)", 1},
        {L"", INT_MAX, L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        const ClimbedPath result = ClimbPath(c.path, c.asked);
        EXPECT_EQ(result.path, c.reached);
        EXPECT_EQ(result.levels, c.climbed);
    }
}

}  // namespace
}  // namespace Orvix
