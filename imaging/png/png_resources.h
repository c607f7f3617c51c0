// The module's PNG resources as pixmaps. A missing resource, or a null name, gives null; damaged data throws.
#pragma once

#include "imaging/pixmaps/memory_pixmap.h"

#include <cstdint>
#include <memory>

namespace Orvix {

std::unique_ptr<CMemoryPixmap> LoadPNGResourceById(const char* type, std::uint16_t id);
std::unique_ptr<CMemoryPixmap> LoadPNGResourceByName(const char* type, const char* name);

}  // namespace Orvix
