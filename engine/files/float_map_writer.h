#pragma once

#include "core/files/file_port.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <vector>

namespace Project {

/// Writes a colour portable float map, band by band. The top row comes first, as the host reads it, which is the
/// reverse of the format's usual order. Every failure throws CSystemError.
class PFloatMapWriter {
public:
    /// Writes the header.
    PFloatMapWriter(Orvix::CFilePort& port, Orvix::IntPoint size);

    /// The next rows, as wide as the image, with 32-bit samples. A grey value is written three times.
    void WriteBand(const Orvix::CBasicPixmap& band);

private:
    Orvix::CFilePort& fPort;
    int fRowsPerBlock;
    std::vector<float> fBlock;
};

}  // namespace Project
