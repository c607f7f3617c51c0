#pragma once

#include "host/images/encoder.h"

namespace StandIn {

/// An uncompressed baseline TIFF file of the picture, little-endian, written from the top row down.
void WriteTiff(const Picture& picture, const ByteSink& sink, const ProgressSink& progress);

}  // namespace StandIn
