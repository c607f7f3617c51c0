/*
 * Runs the passes of each tile in order and keeps the number done in the step counts of CPixState,
 * which is what lets a run stop and resume. Every step is made by StepTileOnce; its callers add
 * counting, progress and the walk over a range. A false from the progress function travels back
 * through StepTile and RunTile and ends the walk.
 */
#include "imaging/tiling/pix_process.h"

namespace Orvix {

namespace {

/// False when a visit answered false, which ends the walk.
template <class Visit>
bool VisitTiles(const IntRect& tiles, Visit visit) {
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (!visit(IntPoint{column, row})) return false;
        }
    }
    return true;
}

bool ReportProgress(int steps, const CPixProcess::Progress& progress) {
    return !progress || progress(steps);
}

}  // namespace

bool CPixProcess::StepTile(IntPoint tile, StepCount& counter, const Progress& progress) {
    // A finished tile is no reason to stop the run, so this answers true.
    if (!StepTileOnce(tile)) return true;
    ++counter;
    return ReportProgress(1, progress);
}

bool CPixProcess::RunTile(IntPoint tile, StepCount& counter, const Progress& progress) {
    while (GetTileRemaining(tile) > 0) {
        if (!StepTile(tile, counter, progress)) return false;
    }
    return true;
}

bool CPixProcess::RunRange(const IntRect& tiles, StepCount& counter, const Progress& progress) {
    return VisitTiles(tiles, [&](IntPoint tile) { return RunTile(tile, counter, progress); });
}

bool CPixProcess::StepTileOnce(IntPoint tile) {
    // Passes are numbered from 0: with 3 of them, a count of 2 runs pass 2 and becomes 3, and the
    // next call answers false.
    const int pass = GetStepCount(tile);
    if (pass >= fPassCount) return false;
    DoPass(tile, pass);
    SetStepCount(tile, pass + 1);
    return true;
}

bool CPixProcess::StepAnyInRange(const IntRect& tiles) {
    // The visit ends the walk once a step is made, so a false from VisitTiles means success here.
    // Repeated calls finish one tile before they begin the next.
    const bool allDone = VisitTiles(tiles, [this](IntPoint tile) { return !StepTileOnce(tile); });
    return !allDone;
}

CPixProcess::StepCount CPixProcess::FinishRange(const IntRect& tiles) {
    StepCount steps = 0;
    RunRange(tiles, steps);
    return steps;
}

CPixProcess::StepCount CPixProcess::CountDoneInRange(const IntRect& tiles) const {
    StepCount steps = 0;
    VisitTiles(tiles, [&](IntPoint tile) {
        steps += GetStepCount(tile);
        return true;
    });
    return steps;
}

CPixProcess::StepCount CPixProcess::CountRemainingInRange(const IntRect& tiles) const {
    return CountTotalInRange(tiles) - CountDoneInRange(tiles);
}

CPixProcess::StepCount CPixProcess::CountTotalInRange(const IntRect& tiles) const {
    // Widened before multiplying: 4 passes over 40000 by 40000 tiles make 6.4 billion, too many
    // for a 32-bit int.
    return tiles.IsEmpty() ? 0 : StepCount{fPassCount} * tiles.GetWidth() * tiles.GetHeight();
}

}  // namespace Orvix
