#pragma once

#include "core/platform/win32.h"
#include "host/system/com.h"

#include <objidl.h>

#include <string_view>

namespace StandIn {

/// Lives while the system's decoder starts on a file, and gives it the stream to start on. For a JPEG file of several
/// scans, no other such start runs at the same time, in this process or in another of the same session, until the
/// decoder has read the file's headers and begins on its first scan; for any other file it does nothing.
///
/// That decoder keeps the coefficients of a large file of several scans in temporary files, which it makes once it
/// knows their sizes from the headers and keeps open until it is released. The C runtime under it picks a temporary
/// file's name by making the file, deletes it, and only then opens it again: two decoders that start at once can take
/// one name, share one file and mix their pictures, which then come out wrong or are called damaged. Once made, a
/// decoder's files are open and their names taken, so the starts wait for each other only up to there, and the scans
/// themselves are decoded side by side. A program that holds the lock and does not go on (stopped, or in a debugger)
/// is waited for a few seconds; then this program's starts go on without it, still one at a time.
class BufferedJpegStart {
public:
    /// `stream` reads the file's bytes from their start. Throws Failure when the system cannot make or take the lock.
    BufferedJpegStart(std::string_view file, IStream& stream);
    BufferedJpegStart(const BufferedJpegStart&) = delete;
    BufferedJpegStart& operator=(const BufferedJpegStart&) = delete;
    ~BufferedJpegStart();

    /// `stream`, or for a file of several scans one that reads it and lets the lock go at the first read beyond the
    /// header of the first scan. Borrowed; the decoder keeps its own reference.
    IStream& GetStream() const;

private:
    IStream& fStream;
    /// Null for a file that needs no lock.
    ComPtr<IStream> fWatching;
};

}  // namespace StandIn
