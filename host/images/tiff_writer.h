#pragma once

#include "host/images/encoder.h"

namespace StandIn {

/// An uncompressed baseline TIFF file of the picture, little-endian, written from the top row down. Its strips are
/// taken from their source and stored in pieces side by side, one thread for each.
void WriteTiff(const PictureRows& rows, const ByteSink& sink, const ProgressSink& progress);

}  // namespace StandIn
