/*
 * Finds a free name by trying to create the file under one numbered name after another, so no
 * other process can take a name between a test and the creation. The object then owns the file:
 * the destructor deletes it unless Keep has succeeded.
 */
#include "engine/files/temp_file.h"

#include "core/errors/system_error.h"
#include "engine/files/host_files.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr std::uint32_t kSuffixLength = 6;
constexpr std::uint32_t kSuffixCount = 1'000'000;

CStr MakeTempFileName(const CStr& prefix, std::uint32_t serial, const CStr& extension) {
    CStr suffix = CStr::FromInt(serial % kSuffixCount);
    // The remainder has at most six digits, so the difference cannot fall below 0: serial 42 gets
    // four zeros and becomes "000042".
    suffix.PrependChars(U'0', kSuffixLength - suffix.GetLength());
    return prefix + suffix + extension;
}

}  // namespace

PTempFile::PTempFile(const CStr& prefix, const CStr& extension) {
    const CDirectory folder = GetHostTempFolder();
    // Hosts that share the folder begin at different names.
    const std::uint32_t first = ::GetCurrentProcessId() % kSuffixCount;
    // Tries each suffix once, wrapping through the remainder: after 999999 comes 1000000, which
    // gives "000000".
    for (std::uint32_t serial = first; serial < first + kSuffixCount; ++serial) {
        fFile = CVolEntry::AtPath(folder.GetChildPath(MakeTempFileName(prefix, serial, extension)));
        CheckFitsHostPath(fFile.GetPath());
        if (CreateUnlessTaken()) return;
    }
    throw CSystemError{ERROR_FILE_EXISTS};
}

PTempFile::~PTempFile() {
    // The port must let go of the file first, as an open handle can keep Windows from deleting it.
    fPort.Close();
    if (!fIsKept) ::DeleteFileW(fFile.GetWidePath().c_str());
}

bool PTempFile::CreateUnlessTaken() {
    try {
        fPort.Open(fFile, OpenMode::CreateNew);
        return true;
    } catch (const CSystemError& error) {
        // A folder of that name gives another error.
        if (error.GetCode() == ERROR_FILE_EXISTS || fFile.IsDirectory()) return false;
        throw;
    }
}

CStr PTempFile::Keep() {
    CStr path = fFile.GetPath();
    fPort.CloseOrThrow();
    // Set last: if closing throws, the destructor still deletes the file.
    fIsKept = true;
    return path;
}

}  // namespace Project
