// A silent run on a full disk. The library's writes are counted where they leave it, at its imports of the system's
// file calls, and from one of them on the disk that holds the temporary folders has no room.
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/plugin/starved_run.h"

namespace Project {
namespace {

/// The library writes on the host's thread alone.
struct DiskLedger {
    std::uint64_t count = 0;
    /// The writes to refuse, counting from 1; 0 refuses none.
    std::uint64_t firstRefused = 0;
    std::uint64_t lastRefused = 0;

    bool Refuses() {
        ++count;
        if (firstRefused == 0 || count < firstRefused || count > lastRefused) return false;
        ::SetLastError(ERROR_DISK_FULL);
        return true;
    }
};

DiskLedger gDisk;

bool Creates(DWORD disposition) {
    return disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
}

HANDLE WINAPI CreateFileOnDisk(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                               DWORD disposition, DWORD flags, HANDLE model) {
    // Without room a file that is there can still be opened.
    if (Creates(disposition) && ::GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES && gDisk.Refuses()) {
        return INVALID_HANDLE_VALUE;
    }
    return ::CreateFileW(path, access, sharing, security, disposition, flags, model);
}

BOOL WINAPI CreateDirectoryOnDisk(const wchar_t* path, SECURITY_ATTRIBUTES* security) {
    if (gDisk.Refuses()) return FALSE;
    return ::CreateDirectoryW(path, security);
}

BOOL WINAPI WriteToDisk(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    if (count != 0 && gDisk.Refuses()) {
        if (written) *written = 0;
        return FALSE;
    }
    return ::WriteFile(file, bytes, count, written, overlapped);
}

BOOL WINAPI SetEndOfFileOnDisk(HANDLE file) {
    if (gDisk.Refuses()) return FALSE;
    return ::SetEndOfFile(file);
}

class FullTemporaryFolder : public StarvedRuns {
protected:
    /// Counts the writes of a whole run.
    void SetUp() override {
        StarvedRuns::SetUp();
        gDisk = {};
        RunUndenied();
        fRunWriteCount = gDisk.count;
    }

    /// The disk is full at the write at `point`, and stays so unless `isMomentary`.
    Outcome RunFullFrom(std::uint64_t point, bool isMomentary) {
        return RunStarved(
            [=] {
                gDisk.count = 0;
                gDisk.firstRefused = point;
                gDisk.lastRefused = isMomentary ? point : UINT64_MAX;
            },
            [] { gDisk.firstRefused = 0; });
    }

    std::uint64_t fRunWriteCount = 0;

private:
    const HMODULE fModule = fLibrary.GetModule();
    const ReplacedImport fCreateFile{fModule, "CreateFileW", CreateFileOnDisk};
    const ReplacedImport fCreateDirectory{fModule, "CreateDirectoryW", CreateDirectoryOnDisk};
    const ReplacedImport fWriteFile{fModule, "WriteFile", WriteToDisk};
    const ReplacedImport fSetEndOfFile{fModule, "SetEndOfFile", SetEndOfFileOnDisk};
};

/// The system's own words for a full disk.
std::string DescribeFullDisk() {
    wchar_t text[256]{};
    ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_DISK_FULL, 0, text,
                     std::size(text), nullptr);
    std::wstring_view trimmed{text};
    trimmed = trimmed.substr(0, trimmed.find_last_not_of(L"\r\n") + 1);
    return {trimmed.begin(), trimmed.end()};
}

TEST_F(FullTemporaryFolder, EndsWithAFailureOrTheRightResultWhereverTheDiskFillsUp) {
    // The scratch file of the virtual heap, and the result file with its header and its pixels.
    ASSERT_GE(fRunWriteCount, 4u);
    const std::string fullDisk = DescribeFullDisk();
    // Every point, in CI too: a run writes only a few times.
    for (const bool isMomentary : {false, true}) {
        for (std::uint64_t point = 1; point <= fRunWriteCount; ++point) {
            SCOPED_TRACE(testing::Message{} << "write " << point << " of " << fRunWriteCount
                                            << (isMomentary ? " alone" : " and every one after it"));
            const Outcome outcome = RunFullFrom(point, isMomentary);
            if (outcome.result != 0) {
                ASSERT_EQ(outcome.alerts.size(), 1u);
                EXPECT_NE(outcome.alerts[0].find(fullDisk), std::string::npos) << outcome.alerts[0];
            }
        }
    }
}

}  // namespace
}  // namespace Project
