#pragma once

#include "host/images/image.h"
#include "host/images/picture.h"
#include "host/system/sinks.h"

#include <string>

namespace StandIn {

enum class ImageFileKind { Png, Tiff };

/// Writes the picture as a PNG file (an sRGB picture, compressed fast) or as an uncompressed TIFF file, at its depth:
/// 16-bit levels up to 32768 become levels up to 65535, in the byte order of the file.
void WritePicture(const Picture& picture, ImageFileKind kind, const ByteSink& sink, const ProgressSink& progress = {});

/// The bytes of such a file of the image.
std::string EncodeImage(const Image& image, ImageFileKind kind);

}  // namespace StandIn
