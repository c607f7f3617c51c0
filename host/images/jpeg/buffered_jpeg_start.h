#pragma once

#include "core/platform/win32.h"
#include "host/system/owned.h"

#include <string_view>

namespace StandIn {

/// Held while the system's decoder starts on a file. For a JPEG file of several scans, no other such start runs at
/// the same time, in this process or in another of the same system; for any other file it does nothing.
///
/// That decoder keeps the coefficients of a large file of several scans in temporary files, which it makes as it
/// starts and keeps open until it is released. The C runtime under it picks a temporary file's name by making the
/// file, deletes it, and only then opens it again: two decoders that start at once can take one name, share one file
/// and mix their pictures, which then come out wrong or are called damaged. Once made, a decoder's files are open and
/// their names taken, so only the starts wait for each other, and the rows are still decoded side by side.
class BufferedJpegStart {
public:
    /// Throws Failure when the system cannot make the lock.
    explicit BufferedJpegStart(std::string_view file);
    BufferedJpegStart(const BufferedJpegStart&) = delete;
    BufferedJpegStart& operator=(const BufferedJpegStart&) = delete;
    ~BufferedJpegStart();

private:
    /// Null for a file that needs no lock.
    Owned<HANDLE, ::CloseHandle> fLock;
};

}  // namespace StandIn
