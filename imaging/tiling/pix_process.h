#pragma once

#include "imaging/tiling/pix_state.h"

#include <cstdint>
#include <functional>

namespace Orvix {

/// Pixel work laid out in tiles that each need the same number of steps, so that it can be run to its end, stopped and
/// resumed, or advanced a step at a time. A range of `tiles` is a rectangle of columns and rows, visited row by row.
class CPixProcess : public CPixState {
public:
    using StepCount = std::int64_t;
    /// Told how many steps were just made; false stops the run. May be empty.
    using Progress = std::function<bool(int steps)>;

    /// How many steps a tile needs.
    int GetPassCount() const { return fPassCount; }

    // These add each step to `counter`, and answer false when `progress` has stopped them.
    bool StepTile(IntPoint tile, StepCount& counter, const Progress& progress = {});
    bool RunTile(IntPoint tile, StepCount& counter, const Progress& progress = {});
    bool RunRange(const IntRect& tiles, StepCount& counter, const Progress& progress = {});
    bool Run(StepCount& counter, const Progress& progress = {}) { return RunRange(GetAllTiles(), counter, progress); }

    // These make one step, and answer false when there was none left to make.
    bool StepTileOnce(IntPoint tile);
    bool StepAnyInRange(const IntRect& tiles);
    bool StepAny() { return StepAnyInRange(GetAllTiles()); }

    // These make all the steps that are left, and answer how many those were.
    StepCount FinishTile(IntPoint tile) { return FinishRange(IntRect::At(tile, {1, 1})); }
    StepCount FinishRange(const IntRect& tiles);
    StepCount FinishAll() { return FinishRange(GetAllTiles()); }

    int GetTileRemaining(IntPoint tile) const { return fPassCount - GetStepCount(tile); }
    StepCount CountDoneInRange(const IntRect& tiles) const;
    StepCount CountRemainingInRange(const IntRect& tiles) const;
    StepCount CountTotalInRange(const IntRect& tiles) const;
    StepCount CountDone() const { return CountDoneInRange(GetAllTiles()); }
    StepCount CountRemaining() const { return CountRemainingInRange(GetAllTiles()); }
    StepCount CountTotal() const { return CountTotalInRange(GetAllTiles()); }

protected:
    void SetPassCount(int count) { fPassCount = count; }

private:
    /// The work of one step. One that throws is not counted.
    virtual void DoPass(IntPoint tile, int pass) = 0;

    int fPassCount = 0;
};

}  // namespace Orvix
