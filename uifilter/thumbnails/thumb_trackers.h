#pragma once

#include "windows/tracking/tracker.h"

namespace Project {

class PThumbCell;

/// A press in one cell of the thumbnail strip, tracked on the strip.
class PThumbCellTracker : public Orvix::CTracker {
public:
    explicit PThumbCellTracker(PThumbCell& cell);

    PThumbCell& GetCell() const { return fCell; }

private:
    PThumbCell& fCell;
};

/// A press on a cell's check box: the cell follows the pointer in and out of the box, and applies the use at the end.
class PThumbCheckboxTracker final : public PThumbCellTracker {
public:
    using PThumbCellTracker::PThumbCellTracker;

protected:
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool cancelled) override;
};

}  // namespace Project
