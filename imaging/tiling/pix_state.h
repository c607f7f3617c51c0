#pragma once

#include "imaging/tiling/pix_grid.h"

#include <cstddef>
#include <vector>

namespace Orvix {

/// A grid that counts the steps made on each of its tiles. Setting the grid sets every count to 0.
class CPixState : public CPixGrid {
public:
    void Clear() override;
    using CPixGrid::SetGrid;
    void SetGrid(const IntRect& area, const IntRect& tile) override;

    int GetStepCount(IntPoint tile) const { return fStepCounts[GetIndex(tile)]; }
    void SetStepCount(IntPoint tile, int count) { fStepCounts[GetIndex(tile)] = count; }

private:
    std::size_t GetIndex(IntPoint tile) const { return static_cast<std::size_t>(tile.y) * GetColumnCount() + tile.x; }

    std::vector<int> fStepCounts;
};

}  // namespace Orvix
