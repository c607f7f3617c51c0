/*
 * Tests directories on a real temporary folder: finding and creating them, listing them and
 * deleting whole trees. The fixture owns the folder and turns short names into paths within it.
 * Failures are compared as system error codes, or as an empty result from the functions that do
 * not throw. The later tests guard against deleting too much, through an empty path or through a
 * link that leads out of the tree.
 */
#include "core/files/directory.h"

#include "core/files/file_port.h"
#include "core/platform/win32.h"
#include "tests/support/system_error_of.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

namespace Orvix {
namespace {

class Directory : public testing::Test {
protected:
    CDirectory At(std::wstring_view name) const { return CDirectory::AtPath(fDisk.GetPath(name)); }
    CStr PathOf(std::wstring_view name) const { return CStr::CStrFromStdWString(fDisk.GetPath(name)); }

    /// Under Wine: runs a program of the system beneath it in the temporary folder, and waits until `isDone`.
    bool RunUnixCommand(std::wstring command, const std::function<bool()>& isDone) const {
        // Wine maps drive Z: to the Unix root by default. For "ln -s a b" the program becomes
        // Z:\bin\ln, while the command line keeps the arguments too.
        command.insert(0, LR"(Z:\bin\)");
        const std::wstring program = command.substr(0, command.find(L' '));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};  // Stays empty: there is no handle to wait on.
        if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, false, 0, nullptr,
                              fDisk.GetPath().c_str(), &startup, &process)) {
            return false;
        }
        // The effect on disk is polled in place of the process, for 20 seconds at the longest.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            ::Sleep(1);
        }
        // Asks once more, so that an effect which arrives just at the deadline still counts.
        return isDone();
    }

    TemporaryFolder fDisk;
};

TEST_F(Directory, ChildIsFoundCreatedOrRefused) {
    const auto child = [&](const char* name, CreateMissing create) {
        return CDirectory::CDirectoryChild(At(L""), name, create);
    };
    fDisk.Write(L"file", "");

    EXPECT_EQ(SystemErrorOf([&] { child("new", CreateMissing::No); }), ERROR_DIRECTORY);
    // The localisation key is dropped from the name, and the resulting path ends in a backslash.
    EXPECT_EQ(child("$$$/Test/Directory/Name=new", CreateMissing::Yes).GetWidePath(), fDisk.GetPath(LR"(new\)"));
    EXPECT_TRUE(child("new", CreateMissing::No).Exists());
    // A file of that name is in the way, so even a request to create is refused.
    EXPECT_EQ(SystemErrorOf([&] { child("file", CreateMissing::Yes); }), ERROR_DIRECTORY);
    // Creates one level only: "gone" is missing, so "deeper" has no parent to go into.
    EXPECT_EQ(SystemErrorOf([&] { child("gone/deeper", CreateMissing::Yes); }), ERROR_PATH_NOT_FOUND);
}

TEST_F(Directory, FromPathCreatesEveryMissingLevelOnRequest) {
    EXPECT_FALSE(DirectoryFromPath(PathOf(LR"(x\y\z)"), CreateMissing::No));
    // The lookup without creation must not leave even the first level behind.
    EXPECT_FALSE(fDisk.Has(L"x"));

    // Forward slashes and a trailing one are accepted; the result has backslashes.
    const std::optional<CDirectory> made = DirectoryFromPath(PathOf(L"x/y/z/"), CreateMissing::Yes);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetWidePath(), fDisk.GetPath(LR"(x\y\z\)"));
    EXPECT_TRUE(fDisk.Has(LR"(x\y\z)"));
    EXPECT_EQ(CDirectory::CDirectoryUp(*made, 2).GetWidePath(), fDisk.GetPath(LR"(x\)"));

    const CVolEntry file = CVolEntry::AtPath(fDisk.Write(L"file", ""));
    // None of these can become a directory: a file, something below a file, a folder on an absent
    // drive, and an empty path. The answer is an empty optional, not an exception.
    for (const CStr& path : {PathOf(L"file"), PathOf(LR"(file\below)"), CStr{R"(B:\no\drive)"}, CStr{}}) {
        EXPECT_FALSE(DirectoryFromPath(path, CreateMissing::Yes)) << path;
    }
    // For an entry that is a file, the answer is a directory with an empty path.
    EXPECT_EQ(DirectoryOfEntry(file, CreateMissing::Yes).GetWidePath(), L"");
    EXPECT_EQ(DirectoryOfEntry(CVolEntry{PathOf(L"x")}, CreateMissing::No).GetWidePath(), fDisk.GetPath(LR"(x\)"));
}

TEST_F(Directory, ListsWhatIsDirectlyInIt) {
    const std::set<std::wstring> expected{fDisk.Write(L".dotted", ""), fDisk.Write(L"b.txt", ""),
                                          fDisk.GetPath(L"sub")};
    // Lies one level deeper, so the listing must show "sub" but not this file. Order is left open
    // by comparing sets.
    fDisk.Write(LR"(sub\inner)", "");

    std::set<std::wstring> listed;
    for (const CVolEntry& entry : At(L"").GetEntries()) {
        listed.insert(entry.GetWidePath());
    }
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(At(L"missing").GetEntries().empty());
}

TEST_F(Directory, AnEmptyPathIsNotTheDrivesRoot) {
    // If a backslash were simply appended to the empty path, it would name the root of the current
    // drive.
    const CDirectory empty = CDirectory::AtPath(L"");
    EXPECT_FALSE(empty.Exists());
    EXPECT_FALSE(empty.IsVolumeRoot());
    // Fatal, because the deletion below would take whatever is listed.
    ASSERT_TRUE(empty.GetEntries().empty());
    EXPECT_EQ(SystemErrorOf([&] { empty.DeleteTree(); }), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(SystemErrorOf([&] { CDirectory::CDirectoryChild(empty, "x", CreateMissing::No); }), ERROR_PATH_NOT_FOUND);
}

TEST_F(Directory, IsDeletedWithItsContentsOrSaysWhyNot) {
    fDisk.Write(LR"(tree\a\b\deep)", "1");
    // Shares its first letters with the tree, and must survive a deletion that goes by the
    // folder's name.
    fDisk.Write(L"tree.txt", "2");
    const CVolEntry tree{PathOf(L"tree")};

    // An open file inside the tree blocks the deletion, and the error must reach the caller. Once
    // the port is closed, the same call succeeds.
    CFilePort port{CVolEntry::AtPath(fDisk.Write(LR"(tree\open)", "3")), OpenMode::Read};
    EXPECT_EQ(SystemErrorOf([&] { tree.Delete(); }), ERROR_SHARING_VIOLATION);
    port.Close();

    tree.Delete();
    EXPECT_FALSE(fDisk.Has(L"tree"));
    EXPECT_TRUE(fDisk.Has(L"tree.txt"));
}

TEST_F(Directory, DeletingNeverFollowsALink) {
    fDisk.Write(LR"(photos\precious)", "1");
    fDisk.Write(LR"(tree\file)", "2");
    const CDirectory tree = At(L"tree");
    // A link inside the tree that points at its neighbour "photos". The relative target is
    // resolved from the link's own folder, so ..\photos leads out of "tree".
    const CDirectory link = At(LR"(tree\link)");

    constexpr DWORD kAllowUnprivileged = 0x2;
    ::CreateSymbolicLinkW(fDisk.GetPath(LR"(tree\link)").c_str(), LR"(..\photos)",
                          SYMBOLIC_LINK_FLAG_DIRECTORY | kAllowUnprivileged);
    // Decides by the link itself whether the system could make one, not by the return value above.
    if (link.Exists()) {
        tree.DeleteTree();
        EXPECT_FALSE(tree.Exists());
    } else {
        // Wine shows a Unix link as a reparse point, but can neither make nor remove one.
        ASSERT_TRUE(RunUnixCommand(L"ln -s ../photos tree/link", [&] { return link.Exists(); }));
        // Whether these two calls succeed under Wine is left open. What counts is the check at the
        // end, that the link's target is untouched.
        SystemErrorOf([&] { link.DeleteTree(); });
        SystemErrorOf([&] { tree.DeleteTree(); });
        EXPECT_TRUE(RunUnixCommand(L"rm -rf tree", [&] { return !tree.Exists(); }));
    }
    EXPECT_TRUE(fDisk.Has(LR"(photos\precious)"));
}

}  // namespace
}  // namespace Orvix
