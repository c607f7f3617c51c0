#pragma once

#include "host/images/exposure.h"

#include <string>

namespace StandIn {

/// The bytes of a JPEG file of an 8-bit RGB exposure, as a camera writes it: with its exposure time, f-number, ISO and
/// camera model in EXIF. Throws Failure when the system cannot encode it.
std::string MakeCameraJpeg(const Exposure& exposure);

}  // namespace StandIn
