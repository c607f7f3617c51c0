/*
 * Passes the steps and the end of a press on to the cell, which holds the state.
 */
#include "uifilter/thumbnails/thumb_trackers.h"

#include "uifilter/thumbnails/thumb_cell.h"
#include "uifilter/thumbnails/thumbnails.h"

namespace Project {

PThumbCellTracker::PThumbCellTracker(PThumbCell& cell) : CTracker(cell.GetStrip(), {}), fCell(cell) {}

bool PThumbCheckboxTracker::TrackStep1(bool moved, bool /*modifiersChanged*/) {
    GetCell().TrackStep(*this, moved);
    // The cell's answer is dropped, so a step without movement also reports true.
    return true;
}

void PThumbCheckboxTracker::TrackEnd(bool cancelled) {
    GetCell().TrackEnd(*this, cancelled);
}

}  // namespace Project
