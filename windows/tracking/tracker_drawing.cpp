// The drawing that a tracked view hands to its tracker.
#include "windows/tracking/tracker.h"
#include "windows/views/pane.h"

namespace Orvix {

// Only a pane is asked: for another kind of view, or once the view has gone, the cast gives null
// and nothing is drawn.
void CTracker::DrawPane(const CDrawArea& area) {
    if (auto* pane = dynamic_cast<CPane*>(GetView())) pane->DrawPaneDirect(area);
}

void CTracker::DrawFrame(const CDrawArea& area) {
    if (auto* pane = dynamic_cast<CPane*>(GetView())) pane->DrawFrameDirect(area);
}

// The direct call goes past the hand-over to the tracker, which would otherwise lead back here
// without end.
void CTracker::DrawTree(const CDrawArea& area) {
    if (fView) fView->DrawTreeDirect(area);
}

void CTracker::DrawContent(const CDrawArea& area) {
    if (fView) fView->Draw(area);
}

void CTracker::DrawAll(const CDrawArea& area) {
    if (fView) fView->OnDraw(area);
}

void CTracker::DrawInside(const CDrawArea& area) {
    if (fView) fView->OnDrawInside(area);
}

void CTracker::DrawOutside(const CDrawArea& area) {
    if (fView) fView->OnDrawOutside(area);
}

}  // namespace Orvix
