#pragma once

#include "host/images/image.h"
#include "host/images/picture_rows.h"
#include "host/system/sinks.h"

#include <string>

namespace StandIn {

enum class ImageFileKind { Png, Tiff };

/// Writes the picture as a PNG file (an sRGB picture, compressed fast) or as an uncompressed TIFF file, at its depth:
/// 16-bit levels up to 32768 become levels up to 65535, in the byte order of the file. The rows are taken from their
/// source in pieces, on all cores, and only a few pieces are held at a time. Throws Failure for a side that is not
/// within 1 to ImageFormat::kMaxSide.
void WritePicture(const PictureRows& rows, ImageFileKind kind, const ByteSink& sink, const ProgressSink& progress = {});

/// The bytes of such a file of the image.
std::string EncodeImage(const Image& image, ImageFileKind kind);

}  // namespace StandIn
