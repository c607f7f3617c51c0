#pragma once

#include "host/images/image.h"

#include <string>

namespace StandIn {

enum class ImageFileKind { Png, Tiff };

/// The bytes of a PNG or TIFF file of the image, at its depth: 16-bit levels up to 32768 become levels up to 65535.
/// Throws Failure when the system cannot encode it.
std::string EncodeImage(const Image& image, ImageFileKind kind);

}  // namespace StandIn
