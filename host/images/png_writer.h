#pragma once

#include "host/images/encoder.h"

namespace StandIn {

/// A PNG file of the picture, made in pieces of rows that are taken from their source, filtered and compressed side by
/// side, one thread for each, and joined into one stream in their order as they are done.
void WritePng(const PictureRows& rows, const ByteSink& sink, const ProgressSink& progress);

}  // namespace StandIn
