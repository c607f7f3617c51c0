#pragma once

#include "core/base/flags.h"

namespace Orvix {

/// One plane of one of a pixmap's tiles.
struct TilePosition {
    int column = 0;
    int row = 0;
    int plane = 0;
};

using TileFlags = Flags<struct TileFlagsTag>;
/// Makes the tile the last to be paged out.
inline constexpr TileFlags kTile_Touch{0x1};
/// On unlocking: the contents were changed. Touches the tile as well.
inline constexpr TileFlags kTile_Modified{0x2};

}  // namespace Orvix
