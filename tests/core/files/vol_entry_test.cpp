/*
 * Tests entries of a volume, first as mere paths and then against files on disk. AtPath takes a
 * path as it is, while building an entry from text demands that something exists there. Entries
 * hold a path and no open handle, so they outlive the file they name and can be asked about it
 * again after its deletion. The last test does the same for files, which can be created on request
 * but are never emptied by it.
 */
#include "core/files/vol_entry.h"

#include "core/files/directory.h"
#include "core/files/file.h"
#include "core/platform/unique_handle.h"
#include "tests/support/system_error_of.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvix {
namespace {

TEST(VolEntry, NamesItsLastComponent) {
    // The code packs an extension of up to four characters and fills up with zeros; a longer one,
    // such as tiff2, gives 0. A character outside ASCII becomes a zero byte, as in aéb. The depth
    // counts the components below the root: C:\a\x.jpeg has two.
    const struct {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* base;
        const wchar_t* extension;
        FourCharCode code;
        int depth;
    } cases[] = {
        {LR"(C:\a\x.jpeg)", L"x.jpeg", L"x", L"jpeg", 'jpeg', 2},
        {L"C:/a/b/x.y.png", L"x.y.png", L"x.y", L"png", 'png\0', 3},
        {LR"(C:\x.tiff2)", L"x.tiff2", L"x", L"tiff2", 0, 1},
        {LR"(C:\x.aéb)", L"x.aéb", L"x", L"aéb", 'a\0b\0', 1},
        {LR"(C:\a.b\.rc)", L".rc", L".rc", L"", 0, 2},
        {LR"(C:\a\dir.d\)", L"dir.d", L"dir", L"d", 'd\0\0\0', 2},
        {LR"(\a\plain)", L"plain", L"plain", L"", 0, 2},
        {L"", L"", L"", L"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        const CVolEntry entry = CVolEntry::AtPath(c.path);
        EXPECT_EQ(entry.GetName().ToStdWString(), c.name);
        EXPECT_EQ(entry.GetBaseName().ToStdWString(), c.base);
        EXPECT_EQ(entry.GetExtension().ToStdWString(), c.extension);
        EXPECT_EQ(entry.GetExtensionCode(), c.code);
        EXPECT_EQ(entry.GetDepth(), c.depth);
    }
}

TEST(VolEntry, FromTextNeedsSomethingOnDisk) {
    const TemporaryFolder folder;
    // The name mixes scripts, so a detour through a narrow code page would damage it.
    const std::wstring path = folder.Write(L"Straße 写真.txt", "");
    std::wstring withSlashes = path;
    std::ranges::replace(withSlashes, L'\\', L'/');

    const CVolEntry entry{CStr::CStrFromStdWString(withSlashes)};
    // The slashes have been turned back into backslashes.
    EXPECT_EQ(entry.GetPath().ToStdWString(), path);
    EXPECT_TRUE(entry.IsFile());
    EXPECT_FALSE(entry.IsDirectory());
    EXPECT_EQ(entry.GetParent().GetWidePath(), folder.GetPath());

    entry.Delete();
    EXPECT_EQ(SystemErrorOf([&] { CVolEntry{entry.GetPath()}; }), ERROR_FILE_NOT_FOUND);
    // The counterpart to the constructor: for a missing path it gives an empty entry and does not
    // throw.
    EXPECT_EQ(CVolEntry::CVolEntryFromPath(entry.GetPath()).GetWidePath(), L"");
    EXPECT_EQ(SystemErrorOf([&] { entry.Delete(); }), ERROR_FILE_NOT_FOUND);
}

TEST(VolEntry, TellsItsTimesApart) {
    const TemporaryFolder folder;
    const CVolEntry entry = CVolEntry::AtPath(folder.Write(L"dated", ""));
    // The two times differ in both halves, so a mix-up shows. The low halves have their top bit
    // set: joined as signed numbers, they would overwrite the high half with ones.
    const FILETIME accessed{.dwLowDateTime = 0x8000'0002, .dwHighDateTime = 0x01D0'0000};
    const FILETIME modified{.dwLowDateTime = 0x8000'0001, .dwHighDateTime = 0x01C0'0000};
    {
        // Opened without sharing, and closed at the end of this block so that the entry can be
        // read and deleted below.
        const UniqueKernelHandle file{
            ::CreateFileW(entry.GetWidePath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
        ASSERT_TRUE(::SetFileTime(file.get(), nullptr, &accessed, &modified));
    }
    EXPECT_EQ(entry.GetAccessTime(), 0x01D0'0000'8000'0002u);
    EXPECT_EQ(entry.GetModificationTime(), 0x01C0'0000'8000'0001u);
    // The creation time was not set above, so its value is unknown beyond not being zero.
    EXPECT_NE(entry.GetCreationTime(), 0u);

    entry.Delete();
    // A missing file has the time 0 and raises no error.
    EXPECT_EQ(entry.GetModificationTime(), 0u);
}

TEST(VolEntry, RevealsNoPathThatWouldAddArgumentsForTheShell) {
    // The path holds quotation marks that would end a quoted argument and begin a second one. It
    // is refused as an invalid name.
    EXPECT_EQ(SystemErrorOf([] { CVolEntry::AtPath(LR"(C:\a", "C:\b.exe)").RevealInShell(); }), ERROR_INVALID_NAME);
}

TEST(File, IsCreatedOnRequestAndNeverEmptied) {
    const TemporaryFolder temporary;
    const CDirectory folder = CDirectory::AtPath(temporary.GetPath());
    temporary.Write(L"old.rcv", "kept");
    temporary.Write(LR"(sub\inner)", "");

    EXPECT_EQ(SystemErrorOf([&] { CFile(folder, "new.rcv", CreateMissing::No); }), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(temporary.Has(L"new.rcv"));
    EXPECT_TRUE(CFile(folder, "$$$/Test/File/Name=new.rcv", CreateMissing::Yes).Exists());
    EXPECT_EQ(temporary.Read(L"new.rcv"), "");
    // The file exists already, so the request to create leaves its content alone.
    EXPECT_TRUE(CFile(folder, "old.rcv", CreateMissing::Yes).Exists());
    EXPECT_EQ(temporary.Read(L"old.rcv"), "kept");

    // A folder of that name is no file, and is not replaced by one.
    EXPECT_EQ(SystemErrorOf([&] { CFile(folder, "sub", CreateMissing::Yes); }), ERROR_FILE_NOT_FOUND);
    // Creating a file does not create the folder it should lie in.
    EXPECT_EQ(SystemErrorOf([&] { CFile(folder, "gone/file", CreateMissing::Yes); }), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(CFile::AtPath(temporary.GetPath(L"sub")).Exists());
    EXPECT_FALSE(CFile{}.Exists());
}

}  // namespace
}  // namespace Orvix
