// What the host makes of a result: the toned picture, or the radiance, in the file that the user named.
#pragma once

#include "core/host_interface/toning_suite.h"
#include "host/images/encoder.h"
#include "host/images/float_map.h"
#include "host/images/picture_rows.h"
#include "host/scripting/descriptor.h"
#include "host/toning/tone_mapper.h"

#include <string>

namespace StandIn {

/// The toning that a result asks for: the keys of its method over the host's defaults for that size.
Lumetra::ToningParams ReadToningParams(const Descriptor& results, int width, int height);

/// The rows of the colour picture at 8 or 16 bits that `toning` makes, each toned when a writer takes it, on the
/// writer's thread. Borrows `toning`.
PictureRows GetTonedRows(const PreparedToning& toning, Depth depth);

/// The path that suits the depth: a .pfm for 32 bits, else the path as given, or the .png of the same name when it
/// names a .pfm.
std::string GetOutputPath(const std::string& requested, int depth);

/// Whether the name ends in .png, .tif or .tiff, or in .pfm.
bool IsPictureName(std::string_view path);
bool IsFloatMapName(std::string_view path);

/// A PNG file for a name that ends in .png, else a TIFF file.
ImageFileKind GetPictureKind(std::string_view path);

}  // namespace StandIn
