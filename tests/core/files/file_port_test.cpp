/*
 * Tests the file port against real files and one pipe: positions, sizes, short reads and writes,
 * open modes and sharing. A read or write either moves all the bytes asked for or fails with a
 * system error. The fixture gives a test a ten-digit file, a path with nothing behind it and a
 * three-byte buffer. Ports are often temporaries, so that they close before the disk is read back.
 */
#include "core/files/file_port.h"

#include "core/files/file.h"
#include "tests/support/system_error_of.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span{text});
}

class FilePort : public testing::Test {
protected:
    // Stands first because the two files below are built from it.
    TemporaryFolder fDisk;
    const CFile fDigits = CFile::AtPath(fDisk.Write(L"digits", "0123456789"));
    const CFile fMissing = CFile::AtPath(fDisk.GetPath(L"missing"));
    std::string fText = "...";
    // Views the characters of fText, so a read shows up there directly and asks for three bytes.
    // Giving fText another size would leave this span dangling.
    const std::span<std::byte> fBuffer = std::as_writable_bytes(std::span{fText});
};

TEST_F(FilePort, ReadsAndWritesAtPositions) {
    CFilePort port{fDigits, OpenMode::ReadWrite};
    // Traced on 0123456789: "ab" at 1 gives 0ab3456789 and position 3. Two further on, "c" lands
    // at 5 and leaves position 6. Four back from there, reading starts at 2 and gives "b34".
    port.WriteAt(Bytes("ab"), 1);
    port.WriteAtOffset(Bytes("c"), 2);
    EXPECT_EQ(port.GetPosition(), 6);
    port.ReadAtOffset(fBuffer, -4);
    EXPECT_EQ(fText, "b34");
    port.ReadAt(fBuffer, 7);
    EXPECT_EQ(fText, "789");
    // The read from 7 ended at 10, the end of the file, so these three bytes extend it to 13.
    // Cutting it to 11 keeps only the X.
    port.WriteBytes(Bytes("XYZ"));
    EXPECT_EQ(port.GetSize(), 13);
    port.SetSize(11);
    port.FlushFile();
    EXPECT_EQ(fDisk.Read(L"digits"), "0ab34c6789X");

    constexpr std::int64_t kBeyond32Bits = 0x1'FFFF'FFFF;
    // Moving past the end is allowed, and the position must not be cut to 32 bits.
    port.SetPosition(kBeyond32Bits);
    EXPECT_EQ(port.GetPosition(), kBeyond32Bits);
    EXPECT_EQ(SystemErrorOf([&] { port.SetPosition(-1); }), ERROR_NEGATIVE_SEEK);
}

TEST_F(FilePort, AReadThatMeetsTheEndFails) {
    CFilePort port{fDigits, OpenMode::Read};
    // Starts two bytes before the end, exactly at it, and far beyond it. A partial read of "89"
    // counts as a failure too.
    for (const int position : {8, 10, 500}) {
        EXPECT_EQ(SystemErrorOf([&] { port.ReadAt(fBuffer, position); }), ERROR_HANDLE_EOF) << position;
    }
    // Reading nothing succeeds even where no bytes are left.
    EXPECT_NO_THROW(port.ReadBytes({}));
}

TEST_F(FilePort, AWriteThatIsTakenInPartFails) {
    // A full pipe that must not wait takes less than it is given, and calls that success.
    constexpr wchar_t kPipe[] = LR"(\\.\pipe\short-write)";
    constexpr DWORD kPipeBytes = 16;
    const UniqueKernelHandle server{
        ::CreateNamedPipeW(kPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, kPipeBytes, kPipeBytes, 0, nullptr)};

    // The port keeps its handle to itself, but the system hands out the number that was closed last.
    const CFile pipe = CFile::AtPath(kPipe);
    // Made and closed at once to learn the number that the port's handle will get. No other handle
    // may be opened between the two.
    const HANDLE portHandle = ::CreateEventW(nullptr, false, false, nullptr);
    ::CloseHandle(portHandle);
    CFilePort port{pipe, OpenMode::ReadWrite};
    DWORD mode = PIPE_NOWAIT;
    // Fails if the guessed number is not a pipe handle, so it checks the trick above as well.
    ASSERT_TRUE(::SetNamedPipeHandleState(portHandle, &mode, nullptr, nullptr));

    // Offers 16000 bytes to a pipe with 16-byte buffers.
    EXPECT_EQ(SystemErrorOf([&] { port.WriteBytes(Bytes(std::string(1000 * kPipeBytes, 'x'))); }), ERROR_WRITE_FAULT);
}

TEST_F(FilePort, OnlyTheCreatingModesCreateAndOnlyReplaceEmpties) {
    CFilePort port{fDigits, OpenMode::Read};
    EXPECT_EQ(SystemErrorOf([&] { port.Open(fMissing, OpenMode::ReadWrite); }), ERROR_FILE_NOT_FOUND);
    // A failed Open has already given up the file that was open before.
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(SystemErrorOf([&] { port.ReadBytes(fBuffer); }), ERROR_INVALID_HANDLE);

    EXPECT_EQ(SystemErrorOf([&] { port.Open(fDigits, OpenMode::CreateNew); }), ERROR_FILE_EXISTS);
    EXPECT_EQ(fDisk.Read(L"digits"), "0123456789");
    // Replace empties the file first: only "new" is left, not "new3456789".
    CFilePort{fDigits, OpenMode::Replace}.WriteBytes(Bytes("new"));
    EXPECT_EQ(fDisk.Read(L"digits"), "new");

    for (const OpenMode mode : {OpenMode::CreateNew, OpenMode::Replace}) {
        CFilePort{fMissing, mode}.WriteBytes(Bytes("made"));
        EXPECT_EQ(fDisk.Read(L"missing"), "made");
        fMissing.Delete();
    }
}

TEST_F(FilePort, AWriterAdmitsOnlySharingReaders) {
    // Stays open for the whole test. Even a plain Read is refused beside it; ReadShared, which
    // tolerates a writer, gets in.
    const CFilePort writer{fDigits, OpenMode::ReadWrite};
    for (const OpenMode mode : {OpenMode::ReadWrite, OpenMode::Replace, OpenMode::Read}) {
        EXPECT_EQ(SystemErrorOf([&] { CFilePort(fDigits, mode); }), ERROR_SHARING_VIOLATION);
    }
    CFilePort reader{fDigits, OpenMode::ReadShared};
    EXPECT_EQ(reader.GetSize(), 10);
    EXPECT_EQ(SystemErrorOf([&] { reader.WriteBytes(Bytes("x")); }), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace Orvix
