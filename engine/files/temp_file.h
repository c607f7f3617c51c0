#pragma once

#include "core/files/file_port.h"

namespace Project {

/// A new file in the host's temporary folder, open for writing. Unless it is kept, it goes when the object does.
class PTempFile {
public:
    /// Six characters between `prefix` and `extension` make the name one that nothing had.
    PTempFile(const Orvix::CStr& prefix, const Orvix::CStr& extension);
    PTempFile(const PTempFile&) = delete;
    PTempFile& operator=(const PTempFile&) = delete;
    ~PTempFile();

    Orvix::CFilePort& GetPort() { return fPort; }
    /// Closes the file, leaves it on the disk, and answers its path.
    Orvix::CStr Keep();

private:
    bool CreateUnlessTaken();

    Orvix::CVolEntry fFile;
    Orvix::CFilePort fPort;
    bool fIsKept = false;
};

}  // namespace Project
