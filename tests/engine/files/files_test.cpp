/*
 * Checks temporary files, host file calls and path helpers against real files on disk. The tests
 * that go through the host first build a FakeSuites, and steer the engine by appending a subfolder
 * to its folderPath. SystemErrorOf and HostErrorOf turn a thrown error into its code, so that it
 * can be compared like a value, with nullopt for no error.
 */
#include "engine/files/host_files.h"
#include "engine/files/native_paths.h"
#include "engine/files/temp_file.h"
#include "tests/engine/fake_suites.h"
#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

using namespace Orvix;

CStr Text(const std::wstring& text) {
    return CStr::CStrFromStdWString(text);
}

TEST(TempFile, TakesANameThatNothingHasInAFolderOfAnyName) {
    FakeSuites suites;
    suites.folder.Write(L"\u5199\u771F\\other", "");
    // The host's path is in UTF-8: these six bytes are the two characters of the wide literal
    // above.
    suites.folderPath += "\xE5\x86\x99\xE7\x9C\x9F\\";

    const CStr first = PTempFile("tmp", ".pfm").Keep();
    const CStr second = PTempFile("tmp", ".pfm").Keep();
    EXPECT_NE(first, second);
    EXPECT_EQ(GetFileName(first).GetLength(), CStr{"tmpXXXXXX.pfm"}.GetLength());
    EXPECT_TRUE(suites.folder.Has(L"\u5199\u771F\\" + GetFileName(first).ToStdWString()));

    ASSERT_TRUE(::DeleteFileW(first.ToStdWString().c_str()));
    // A folder now holds the first name, which must count as taken just as a file's does.
    ASSERT_TRUE(::CreateDirectoryW(first.ToStdWString().c_str(), nullptr));
    const CStr third = PTempFile("tmp", ".pfm").Keep();
    EXPECT_TRUE(third != first && third != second);
}

TEST(TempFile, APathThatTheHostCannotTakeIsAnError) {
    FakeSuites suites;
    // Each letter takes two bytes in UTF-8, so the path meets a limit in bytes long before it has
    // 300 characters.
    const CStr subfolder = CStr::CStrFromChar(U'\u00E9', 100) + "\\";
    suites.folder.Write(subfolder.ToStdWString() + L"other", "");
    suites.folderPath += subfolder.GetBytes();
    const auto create = [&](std::size_t pathBytes) {
        // Taking off the folder and the six generated characters makes the whole path pathBytes
        // long. The sizes are unsigned, so the folder may have at most 293 bytes here.
        PTempFile{CStr::CStrFromChar(U'x', pathBytes - suites.folderPath.size() - 6), ""};
    };
    EXPECT_EQ(SystemErrorOf([&] { create(299); }), std::nullopt);
    EXPECT_EQ(SystemErrorOf([&] { create(300); }), ERROR_FILENAME_EXCED_RANGE);
}

TEST(HostFiles, DeleteAFileOfTheLongestPathThatTheHostTakes) {
    FakeSuites suites;
    const CStr subfolder = CStr::CStrFromChar(U'\u5199', 60) + "\\";
    suites.folder.Write(subfolder.ToStdWString() + L"other", "");
    suites.folderPath += subfolder.GetBytes();
    const CStr kept = PTempFile{CStr::CStrFromChar(U'x', 299 - suites.folderPath.size() - 6), ""}.Keep();
    ASSERT_EQ(kept.GetBytes().size(), 299u);

    DeleteHostFile(kept);
    EXPECT_EQ(::GetFileAttributesW(kept.ToStdWString().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(HostFiles, PathsTravelToTheHostAndBack) {
    const FakeSuites suites;
    EXPECT_EQ(HostPathToNativePath("c:\\temp\\"), "C:\\temp\\");
    // Without a backslash after the colon the path is relative to the drive's current folder, and
    // even its drive letter stays as it is.
    EXPECT_EQ(HostPathToNativePath("c:temp"), "c:temp");

    const CStr path = Text(suites.folder.Write(L"\u00E9.txt", ""));
    EXPECT_EQ(GetCanonicalPath(path), path);
    EXPECT_EQ(HostErrorOf([&] { GetCanonicalPath(path + "x"); }), -43);

    BrowseFileUrl("C:\\App\\Plug-ins\\Filters\\Tonefuse.dll", "Help\\index.html");
    EXPECT_EQ(suites.browsedUrl, "file:///C:/App/Help/index.html");
}

TEST(NativePaths, TellsFilesFoldersAndPresetsApart) {
    const TemporaryFolder folder;
    const CStr preset = Text(folder.Write(L"a.b.QTR", ""));
    folder.Write(L"c.qtrx", "");
    folder.Write(L"inner.qtr\\d.qtr", "");

    const CDirectory directory = CDirectory::AtPath(folder.GetPath());
    EXPECT_EQ(ListFiles(directory).size(), 2u);
    // The extension is matched whole and in either case: .QTR passes, .qtrx does not, and the
    // folder inner.qtr is no file.
    EXPECT_EQ(ListPresetFiles(directory), std::vector{preset});
    EXPECT_EQ(GetFileNameWithoutExtension(preset), "a.b");
    EXPECT_EQ(SystemErrorOf([&] { ListFiles(CDirectory::AtPath(folder.GetPath(L"none"))); }), ERROR_PATH_NOT_FOUND);

    const std::wstring inner = folder.GetPath(L"inner.qtr/");
    EXPECT_FALSE(IsFolder(preset));
    EXPECT_TRUE(IsWritableFolder(Text(inner)));
}

}  // namespace
}  // namespace Project
