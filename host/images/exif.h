#pragma once

#include "host/images/exposure.h"

#include <string_view>

namespace StandIn {

inline constexpr std::string_view kLittleEndianTiffStart{"II*\0", 4};
inline constexpr std::string_view kBigEndianTiffStart{"MM\0*", 4};

/// What the bytes of a JPEG, PNG or TIFF file tell of its exposure. Whatever is absent, cut or senseless stays unknown.
ExposureData ReadExif(std::string_view file);

}  // namespace StandIn
